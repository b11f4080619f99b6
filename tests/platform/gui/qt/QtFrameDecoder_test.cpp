#include "platform/gui/qt/QtFrameDecoder.h"

#include <gtest/gtest.h>

#include "tests/platform/gui/core/FrameDecoderContract.h"

namespace {

TEST(QtFrameDecoder, DecodesEveryFrameOfTheAnimationWhole) {
    Gui::QtFrameDecoder decoder(MOJITALLY_ANIMATION);
    TestSupport::ExpectDecodesEveryFrameWhole(decoder);
}

TEST(QtFrameDecoder, AMissingFileHasNoFrames) {
    Gui::QtFrameDecoder decoder("/nonexistent/picture.gif");
    EXPECT_TRUE(decoder.FileBytes().empty());
    EXPECT_FALSE(decoder.ReadNextFrame());
    EXPECT_TRUE(decoder.Frame().Empty());
}

}  // namespace
