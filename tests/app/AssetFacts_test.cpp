// Facts of the typing animation that the window and its players rely on, read from the
// committed file.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The directory comes from the MOJITALLY_ASSETS macro, so the tests read the animation file where
// it lies.
const std::string kAnimationPath = std::string(MOJITALLY_ASSETS) + "/typing.gif";

struct GifCloser {
    // The deleter lets GifPointer close the handle on every path, and passing nullptr drops any
    // error from closing.
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifPointer = std::unique_ptr<GifFileType, GifCloser>;

GifPointer ReadAnimation() {
    int error = 0;
    GifPointer gif(DGifOpenFileName(kAnimationPath.c_str(), &error));
    if (gif == nullptr) {
        // ADD_FAILURE rather than an assertion lets the helper return a value; the null result
        // then stops each test in SetUp.
        ADD_FAILURE() << "cannot open " << kAnimationPath << ": " << GifErrorString(error);
        return nullptr;
    }
    // DGifSlurp reads every frame into SavedImages, which all the tests use; a failure is
    // recorded, but the handle is still returned.
    EXPECT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
    return gif;
}

GraphicsControlBlock ControlOf(GifFileType* gif, int frame) {
    // Zero-initialised, so a frame without a control block gives zero fields, and its delay of 0
    // then also fails the delay test.
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(gif, frame, &control), GIF_OK) << "frame " << frame;
    return control;
}

// The file is read once for all the tests.
class AnimationFacts : public testing::Test {
  protected:
    // release moves the handle into a raw static, since it must outlive every test object of the
    // suite.
    static void SetUpTestSuite() { animation_ = ReadAnimation().release(); }
    // The temporary GifPointer closes the file, and exchange leaves the static null.
    static void TearDownTestSuite() { GifPointer(std::exchange(animation_, nullptr)); }
    void SetUp() override {
        ASSERT_NE(animation_, nullptr);
        // An animation of a single frame counts as a failure, not an empty pass.
        ASSERT_GT(animation_->ImageCount, 1);
        gif_ = animation_;
    }
    static inline GifFileType* animation_ = nullptr;
    GifFileType* gif_ = nullptr;
};

TEST_F(AnimationFacts, IsASmallGif89aOfTheWindowsSize) {
    std::ifstream file(kAnimationPath, std::ios::binary);
    char signature[6] = {};
    file.read(signature, 6);
    EXPECT_EQ(std::string(signature, 6), "GIF89a");
    // 4u * 1024 * 1024 bytes is 4 MiB.
    EXPECT_LT(std::filesystem::file_size(kAnimationPath), 4u * 1024 * 1024);
    EXPECT_EQ(gif_->SWidth, 700);
    EXPECT_EQ(gif_->SHeight, 469);
}

TEST_F(AnimationFacts, HasOneGlobalTableAndTheBackgroundIsTransparentInEveryFrame) {
    ASSERT_NE(gif_->SColorMap, nullptr);
    EXPECT_EQ(gif_->SColorMap->ColorCount, 256);
    for (int i = 0; i < gif_->ImageCount; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const GifImageDesc& image = gif_->SavedImages[i].ImageDesc;
        EXPECT_EQ(image.ColorMap, nullptr);
        EXPECT_FALSE(image.Interlace);
        // Frames must lie within the logical screen, since Play writes them into a canvas of
        // exactly that size.
        EXPECT_LE(image.Left + image.Width, gif_->SWidth);
        EXPECT_LE(image.Top + image.Height, gif_->SHeight);
        // The transparent index must equal the background index, so clearing a frame to the
        // background leaves it transparent.
        EXPECT_EQ(ControlOf(gif_, i).TransparentColor, gif_->SBackGroundColor);
    }
}

TEST_F(AnimationFacts, LoopsForeverFromAFullScreenFirstFrame) {
    const SavedImage& first = gif_->SavedImages[0];
    bool loops = false;
    // The i + 1 bound leaves room for the data sub-block that follows the application block.
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        if (block.Function != APPLICATION_EXT_FUNC_CODE || block.ByteCount != 11 ||
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) != 0) {
            continue;
        }
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        ASSERT_EQ(data.ByteCount, 3);
        EXPECT_EQ(data.Bytes[0], 1);
        // The sub-block holds 1, then a little-endian 16-bit loop count, where 0 means loop
        // forever.
        EXPECT_EQ(data.Bytes[1] | data.Bytes[2] << 8, 0) << "loop count";
        loops = true;
    }
    EXPECT_TRUE(loops) << "no NETSCAPE2.0 block before the first frame";
    EXPECT_EQ(first.ImageDesc.Left, 0);
    EXPECT_EQ(first.ImageDesc.Top, 0);
    EXPECT_EQ(first.ImageDesc.Width, gif_->SWidth);
    EXPECT_EQ(first.ImageDesc.Height, gif_->SHeight);
}

TEST_F(AnimationFacts, OneLoopLastsAbout69Seconds) {
    int total = 0;
    for (int i = 0; i < gif_->ImageCount; ++i) {
        const int delay = ControlOf(gif_, i).DelayTime;
        // Browsers stretch delays below 2 hundredths to a tenth of a second.
        EXPECT_GE(delay, 2) << "frame " << i;
        total += delay;
    }
    // Delays are in hundredths of a second: 6900 to 6940 is 69.00 to 69.40 seconds.
    EXPECT_GE(total, 6900);
    EXPECT_LE(total, 6940);
}

// Plays the frames the way a player does and returns a fingerprint of the picture after each.
std::vector<size_t> Play(GifFileType* gif, std::vector<unsigned char>& canvas) {
    // The background index serves as the transparent one, as the colour table test requires.
    const int transparent = gif->SBackGroundColor;
    std::vector<size_t> pictures;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        const GifImageDesc& d = frame.ImageDesc;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const unsigned char pixel = frame.RasterBits[y * d.Width + x];
                // Transparent pixels keep what earlier frames drew there.
                if (pixel != transparent) canvas[(d.Top + y) * gif->SWidth + d.Left + x] = pixel;
            }
        }
        // Hashing the whole canvas gives one number for each picture, and equal lists of hashes
        // stand for equal pictures.
        pictures.push_back(std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(canvas.data()), canvas.size())));
        // Disposal comes after the fingerprint, so it only shows in the next frame's picture.
        if (ControlOf(gif, i).DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < d.Height; ++y) {
                // The row offset is widened to ptrdiff_t to advance the canvas iterator.
                std::fill_n(canvas.begin() + std::ptrdiff_t{d.Top + y} * gif->SWidth + d.Left,
                            d.Width, transparent);
            }
        }
    }
    return pictures;
}

// Frames keep what earlier frames drew, so a wrong disposal leaves traces that only show on
// the second time round.
TEST_F(AnimationFacts, EveryLoopShowsTheSamePictures) {
    // The canvas starts filled with the background index, the state that background disposal
    // brings back.
    std::vector<unsigned char> canvas(size_t(gif_->SWidth) * gif_->SHeight,
                                      static_cast<unsigned char>(gif_->SBackGroundColor));
    const std::vector<size_t> firstLoop = Play(gif_, canvas);
    // The second loop starts from the canvas the first left behind, as a player does when it
    // loops.
    const std::vector<size_t> secondLoop = Play(gif_, canvas);
    EXPECT_EQ(firstLoop, secondLoop);
}

TEST_F(AnimationFacts, UsesOnlyDisposalsEveryPlayerKnows) {
    for (int i = 0; i < gif_->ImageCount; ++i) {
        const int disposal = ControlOf(gif_, i).DisposalMode;
        EXPECT_TRUE(disposal == DISPOSE_DO_NOT || disposal == DISPOSE_BACKGROUND) << "frame " << i;
    }
}

}  // namespace
