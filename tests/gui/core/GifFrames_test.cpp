/*
 * Tests ScanGifFrames, which lists each frame of a GIF with its rectangle, disposal method and
 * delay. For a file that is cut short or lacks the GIF signature it gives no frames at all, never
 * a partial list.
 */
#include "gui/core/GifFrames.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/gui/core/GifBytes.h"

using namespace mojitally;

namespace {

using mojitally::Gui::GifDisposal;
using mojitally::Gui::GifFrame;
using mojitally::Gui::ScanGifFrames;
using mojitally::TestSupport::TwoFrameGif;

TEST(GifFrames, ListsEachFramesRectangleAndDisposal) {
    EXPECT_EQ(ScanGifFrames(TwoFrameGif()),
              (std::vector<GifFrame>{{0, 0, 10, 8, GifDisposal::RestoreBackground, 40},
                                     {3, 2, 4, 5, GifDisposal::Keep, 40}}));
}

// Each delay comes out at ten per hundredth of a second: 688 gives 6880, and the largest two-byte
// value, 65535, gives 655350.
TEST(GifFrames, DelaysAreHundredthsOfASecondInTwoBytes) {
    std::vector<int> delays;
    for (const GifFrame& frame : ScanGifFrames(TestSupport::GifWithDelays({0, 1, 688, 65535}))) {
        delays.push_back(frame.Delay);
    }
    EXPECT_EQ(delays, (std::vector<int>{0, 10, 6880, 655350}));
}

// The disposal method sits in bits 2 to 4 of the graphic control's packed field; the other bits
// (user input, transparency) must not leak into it, and reserved methods clear nothing.
TEST(GifFrames, DisposalComesFromItsOwnBitsOnly) {
    // Each row's disposal is (packed >> 2) & 7. So 0x05 gives 1 and 0x0A gives 2, each with a
    // neighbouring bit set, while 0x10 gives 4 and 0xFF gives 7, both reserved.
    const struct {
        const char* name;
        int packed;
        GifDisposal disposal;
    } rows[] = {
        {"none given", 0x00, GifDisposal::Unspecified},
        {"keep, transparent", 0x05, GifDisposal::Keep},
        {"background, user input", 0x0A, GifDisposal::RestoreBackground},
        {"previous", 0x0C, GifDisposal::RestorePrevious},
        {"reserved 4", 0x10, GifDisposal::Unspecified},
        {"reserved 7, every other bit", 0xFF, GifDisposal::Unspecified},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<GifFrame> frames = ScanGifFrames(TwoFrameGif(row.packed));
        // ASSERT ends the row when the packed value breaks the scan, so frames[0] is never read
        // from an empty list.
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].Disposal, row.disposal);
    }
}

TEST(GifFrames, MalformedFilesGiveNoFrames) {
    const std::string gif = TwoFrameGif();
    // Every strict prefix, down to the empty string, must give nothing.
    for (size_t length = 0; length < gif.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(ScanGifFrames(gif.substr(0, length)).empty());
    }
    // The same bytes with only the signature changed.
    EXPECT_TRUE(ScanGifFrames("PNG" + gif.substr(3)).empty());
}

}  // namespace
