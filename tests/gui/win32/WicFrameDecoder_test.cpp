/*
 * Runs the shared frame-decoder contract against WicFrameDecoder on the animation's bytes, and
 * checks that bytes which are not a whole GIF yield no frame.
 */
#include "gui/win32/WicFrameDecoder.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <fstream>
#include <sstream>

#include "tests/gui/core/FrameDecoderContract.h"

namespace {

std::string ReadAnimation() {
    std::ifstream file(MOJITALLY_ANIMATION, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class WicFrames : public testing::Test {
  protected:
    // Each test gets COM on its thread before any decoder is built; the decoders are locals of the
    // test body, so they are destroyed before CoUninitialize runs.
    WicFrames() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~WicFrames() override { CoUninitialize(); }
};

TEST_F(WicFrames, DecodesEveryFrameOfTheAnimationWhole) {
    const std::string file = ReadAnimation();
    Gui::WicFrameDecoder decoder(file);
    TestSupport::ExpectDecodesEveryFrameWhole(decoder);
}

TEST_F(WicFrames, BytesThatAreNoGifHaveNoFrames) {
    // The inputs are empty bytes, the bare signature, and the animation's first 800 bytes.
    for (const std::string& file :
         {std::string(), std::string("GIF89a"), ReadAnimation().substr(0, 800)}) {
        SCOPED_TRACE(file.size());
        Gui::WicFrameDecoder decoder(file);
        EXPECT_FALSE(decoder.ReadNextFrame());
        EXPECT_TRUE(decoder.Frame().Empty());
    }
}

}  // namespace
