#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "gui/core/FrameDecoder.h"
#include "gui/core/GifFrames.h"

namespace mojitally::TestSupport {

// What every host's decoder owes the animation, on the program's own GIF `file`: the frame list
// of its block structure, as many frames as it lists, each the whole picture with the delay the
// file gives, nothing past the last, and the same first frame again after a rewind.
inline void ExpectDecodesEveryFrameWhole(Gui::FrameDecoder& decoder, std::string_view file) {
    const std::vector<Gui::GifFrame> blocks = Gui::ScanGifFrames(file);
    ASSERT_GT(blocks.size(), 1u);
    EXPECT_EQ(decoder.FrameList(), blocks);
    ASSERT_GT(decoder.Width(), 0);
    auto pixels = [](Gui::ImageView frame) {
        return std::vector<uint32_t>(frame.Pixels,
                                     frame.Pixels + ptrdiff_t{frame.Width} * frame.Height);
    };
    std::vector<uint32_t> first;
    for (size_t index = 0; index < blocks.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(decoder.ReadNextFrame());
        const Gui::ImageView frame = decoder.Frame();
        ASSERT_EQ(frame.Width, decoder.Width());
        ASSERT_EQ(frame.Height, decoder.Height());
        EXPECT_EQ(decoder.FrameDelay(), blocks[index].Delay);
        if (index == 0) first = pixels(frame);
    }
    EXPECT_FALSE(decoder.ReadNextFrame());
    EXPECT_TRUE(decoder.Frame().Empty());
    decoder.Rewind();
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(pixels(decoder.Frame()), first);
}

}  // namespace mojitally::TestSupport
