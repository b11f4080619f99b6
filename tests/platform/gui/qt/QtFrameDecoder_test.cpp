#include "platform/gui/qt/QtFrameDecoder.h"

#include <gtest/gtest.h>

#include "tests/platform/gui/core/FrameDecoderContract.h"

namespace {

TEST(QtFrameDecoder, DecodesEveryFrameOfTheAnimationWhole) {
    Gui::QtFrameDecoder decoder(MOJITALLY_ANIMATION);
    TestSupport::ExpectDecodesEveryFrameWhole(decoder);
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
