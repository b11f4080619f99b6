#include "platform/gui/GifFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Gui::GifFrame;
using Gui::ScanGifFrames;

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += char(value);
    return bytes;
}

// Two frames: the first whole and cleared afterwards, the second partial with a colour table
// of its own; between them the looping extension and comments that must be skipped.
std::string TwoFrameGif() {
    return "GIF89a" + Bytes({10, 0, 8, 0, 0x80, 0, 0}) + Bytes({0, 0, 0, 255, 255, 255}) +
           Bytes({0x21, 0xFF, 11}) + "NETSCAPE2.0" + Bytes({3, 1, 0, 0, 0}) +
           Bytes({0x21, 0xF9, 4, 0x09, 4, 0, 0, 0}) +
           Bytes({0x2C, 0, 0, 0, 0, 10, 0, 8, 0, 0x00, 2, 2, 0xAA, 0xBB, 0}) +
           Bytes({0x21, 0xFE, 3, 'a', 'b', 'c', 0}) + Bytes({0x21, 0xF9, 4, 0x04, 4, 0, 0, 0}) +
           Bytes({0x2C, 3, 0, 2, 0, 4, 0, 5, 0, 0x80, 1, 2, 3, 4, 5, 6, 2, 1, 0xCC, 0}) +
           Bytes({0x3B});
}

TEST(GifFrames, ListsEachFramesRectangleAndDisposal) {
    EXPECT_EQ(ScanGifFrames(TwoFrameGif()),
              (std::vector<GifFrame>{{0, 0, 10, 8, 2}, {3, 2, 4, 5, 1}}));
}

TEST(GifFrames, MalformedFilesGiveNoFrames) {
    const std::string gif = TwoFrameGif();
    for (size_t length = 0; length < gif.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(ScanGifFrames(gif.substr(0, length)).empty());
    }
    EXPECT_TRUE(ScanGifFrames("PNG" + gif.substr(3)).empty());
}

}  // namespace
