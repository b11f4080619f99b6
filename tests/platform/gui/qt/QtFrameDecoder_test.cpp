#include "platform/gui/qt/QtFrameDecoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/core/GifFrames.h"

namespace {

// The animation the program plays: as many frames as its block structure lists, each the whole
// picture, each with a delay, and the same first frame again after a rewind.
TEST(QtFrameDecoder, DecodesEveryFrameOfTheAnimationWhole) {
    Gui::QtFrameDecoder decoder(MOJITALLY_ANIMATION);
    const size_t blocks = Gui::ScanGifFrames(decoder.FileBytes()).size();
    ASSERT_GT(blocks, 1u);
    ASSERT_GT(decoder.Width(), 0);
    ASSERT_TRUE(decoder.ReadNextFrame());
    const Gui::ImageView first = decoder.Frame();
    const std::vector<uint32_t> firstPixels(first.Pixels,
                                            first.Pixels + first.Width * first.Height);
    size_t frames = 1;
    do {
        SCOPED_TRACE(frames);
        const Gui::ImageView frame = decoder.Frame();
        EXPECT_EQ(frame.Width, decoder.Width());
        EXPECT_EQ(frame.Height, decoder.Height());
        EXPECT_GT(decoder.FrameDelay(), 0);
    } while (decoder.ReadNextFrame() && ++frames);
    EXPECT_EQ(frames, blocks);
    EXPECT_TRUE(decoder.Frame().Empty());
    decoder.Rewind();
    ASSERT_TRUE(decoder.ReadNextFrame());
    const Gui::ImageView again = decoder.Frame();
    EXPECT_EQ(std::vector<uint32_t>(again.Pixels, again.Pixels + again.Width * again.Height),
              firstPixels);
}

// The first frame is decoded ahead on another thread: a decoder let go of, or rewound, before
// it is read must neither hang nor lose its place.
TEST(QtFrameDecoder, TheFirstFrameDecodedAheadMayBeLeftOrRewound) {
    { Gui::QtFrameDecoder unread(MOJITALLY_ANIMATION); }
    Gui::QtFrameDecoder decoder(MOJITALLY_ANIMATION);
    EXPECT_TRUE(decoder.Frame().Empty());
    decoder.Rewind();
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(decoder.Frame().Width, decoder.Width());
    EXPECT_GT(decoder.FrameDelay(), 0);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(decoder.FrameDelay(), Gui::ScanGifFrames(decoder.FileBytes())[1].Delay);
}

TEST(QtFrameDecoder, AMissingFileHasNoFrames) {
    Gui::QtFrameDecoder decoder("/nonexistent/picture.gif");
    EXPECT_TRUE(decoder.FileBytes().empty());
    EXPECT_FALSE(decoder.ReadNextFrame());
    EXPECT_TRUE(decoder.Frame().Empty());
}

}  // namespace
