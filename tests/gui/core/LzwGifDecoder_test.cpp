#include "gui/core/LzwGifDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gui/core/FrameDecoderContract.h"
#include "tests/gui/core/GifEncoder.h"

using namespace mojitally;

namespace {

using mojitally::Gui::LzwGifDecoder;
using mojitally::TestSupport::GifFrameSpec;
using mojitally::TestSupport::MakeGif;

constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF,
                   Clear = 0;
// Red, green, blue and white; a frame's own table of black and grey.
const std::string Colours("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);
const std::string OwnColours("\0\0\0\x80\x80\x80", 6);
constexpr uint32_t Black = 0xFF000000, Grey = 0xFF808080;

std::vector<uint32_t> Picture(const Gui::FrameDecoder& decoder) {
    const Gui::ImageView view = decoder.Frame();
    return {view.Pixels, view.Pixels + ptrdiff_t{view.Width} * view.Height};
}

// A 3 x 2 picture: a whole frame, then frames over parts of it with transparent pixels and a
// colour table of their own.
TEST(LzwGifDecoder, LaysEachFramesOwnColoursOverTheFramesBefore) {
    const std::string gif =
        MakeGif(3, 2, Colours,
                {{.Width = 3, .Height = 2, .Indices = {0, 1, 2, 3, 2, 1}, .Disposal = 2},
                 {.Left = 1, .Width = 2, .Height = 2, .Indices = {3, 0, 0, 3}, .Transparent = 0},
                 {.Top = 1, .Width = 2, .Height = 1, .Indices = {1, 0}, .Palette = OwnColours}});
    LzwGifDecoder decoder(gif);
    ASSERT_EQ(decoder.Width(), 3);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(Picture(decoder), (std::vector<uint32_t>{Red, Green, Blue, White, Blue, Green}));
    EXPECT_EQ(decoder.FrameDelay(), 40);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(Picture(decoder), (std::vector<uint32_t>{Clear, White, Clear, Clear, Clear, White}));
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(Picture(decoder), (std::vector<uint32_t>{Clear, White, Clear, Grey, Black, White}));
    EXPECT_FALSE(decoder.ReadNextFrame());
}

// Ten rows stored in four passes come out in their places.
TEST(LzwGifDecoder, InterlacedRowsGoWhereTheyAreShown) {
    GifFrameSpec frame{.Width = 1, .Height = 10, .Indices = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}};
    frame.Interlaced = true;
    const std::string gif = MakeGif(1, 10, Colours, {frame});
    LzwGifDecoder decoder(gif);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(Picture(decoder), (std::vector<uint32_t>{Red, Green, Blue, White, Red, Green, Blue,
                                                       White, Red, Green}));
}

// The global table holds two colours; indices 2 and 3 name none and leave what lies below.
TEST(LzwGifDecoder, IndicesPastTheColourTableAreTransparent) {
    const std::string gif =
        MakeGif(4, 1, Colours.substr(0, 6), {{.Width = 4, .Height = 1, .Indices = {0, 1, 2, 3}}});
    LzwGifDecoder decoder(gif);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(Picture(decoder), (std::vector<uint32_t>{Red, Green, Clear, Clear}));
}

// A frame that cannot be decoded ends the reading; rewound, the frames before it play again.
TEST(LzwGifDecoder, AFrameThatCannotBeDecodedEndsTheReading) {
    const GifFrameSpec whole{.Width = 2, .Height = 1, .Indices = {0, 1}};
    std::string gif = MakeGif(2, 1, Colours, {whole, whole});
    // The second frame's code after the clear (256, nine bits) is 300, not in the table yet.
    const size_t codes = size_t(Gui::ScanGif(gif).Images.at(1).Codes.data() - gif.data()) + 2;
    gif[codes] = 0x00;
    gif[codes + 1] = 0x59;
    gif[codes + 2] = char((gif[codes + 2] & ~3) | 2);
    LzwGifDecoder decoder(gif);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_FALSE(decoder.ReadNextFrame());
    EXPECT_TRUE(decoder.Frame().Empty());
    decoder.Rewind();
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(Picture(decoder), (std::vector<uint32_t>{Red, Green}));
}

// Sizes that would take gigabytes are refused before anything is made for them.
TEST(LzwGifDecoder, PicturesAndFramesTooLargeAreNotDecoded) {
    const std::string hugeScreen =
        MakeGif(65535, 65535, Colours, {{.Width = 1, .Height = 1, .Indices = {0}}});
    LzwGifDecoder screen(hugeScreen);
    EXPECT_EQ(screen.Width(), 0);
    EXPECT_FALSE(screen.ReadNextFrame());
    const std::string hugeFrame =
        MakeGif(10, 10, Colours, {{.Width = 5000, .Height = 5000, .Indices = {0}}});
    LzwGifDecoder frame(hugeFrame);
    EXPECT_EQ(frame.Width(), 10);
    EXPECT_FALSE(frame.ReadNextFrame());
}

std::string ReadAnimation() {
    std::ifstream file(MOJITALLY_ANIMATION, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Both hosts play the program's animation with this decoder, the Windows one straight from the
// program's resources.
TEST(LzwGifDecoder, DecodesEveryFrameOfTheProgramsAnimationWhole) {
    const std::string file = ReadAnimation();
    LzwGifDecoder decoder(file);
    TestSupport::ExpectDecodesEveryFrameWhole(decoder, file);
}

// A resource that is missing reads as no bytes at all.
TEST(LzwGifDecoder, BytesThatAreNoGifHaveNoFrames) {
    for (const std::string& file :
         {std::string(), std::string("GIF89a"), ReadAnimation().substr(0, 800)}) {
        SCOPED_TRACE(file.size());
        LzwGifDecoder decoder(file);
        EXPECT_TRUE(decoder.FrameList().empty());
        EXPECT_FALSE(decoder.ReadNextFrame());
        EXPECT_TRUE(decoder.Frame().Empty());
    }
}

}  // namespace
