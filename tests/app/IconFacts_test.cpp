// Facts of the program icon and the icon font, read from the committed files.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Assets folder path, supplied by the build as a string macro.
const std::string kAssets = MOJITALLY_ASSETS;

struct Rgba {
    std::vector<std::uint8_t> pixels;
    int size = 0;
    // Pixels are stored row by row, four bytes each in R, G, B, A order; at size 16, pixel (1, 2)
    // starts at byte (2 * 16 + 1) * 4 = 132.
    std::uint8_t At(int x, int y, int channel) const {
        return pixels[(y * size + x) * 4 + channel];
    }
};

// Reads mojitally-<size>.png through libpng's simplified API; on any read failure it records a
// test failure and returns size 0, so the callers' ASSERT_EQ on the size stops them before At
// reads a short buffer.
Rgba ReadIcon(int size) {
    const std::string path = kAssets + "/icons/mojitally-" + std::to_string(size) + ".png";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Rgba result;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return result;
    }
    // A 32-bit picture with alpha, as the platform asks for.
    EXPECT_EQ(image.format, PNG_FORMAT_RGBA) << path;
    EXPECT_EQ(image.width, unsigned(size)) << path;
    EXPECT_EQ(image.height, unsigned(size)) << path;
    // Asks libpng to convert to RGBA even if the file is in another format, so At's four-byte
    // layout always holds after a successful read.
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE gives width times height times four bytes for RGBA.
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    result.size = int(image.width);
    // A row stride of 0 means tightly packed rows, matching At's indexing.
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        ADD_FAILURE() << path << ": " << image.message;
        // Zeroing the size after a failed read makes the callers' ASSERT_EQ fail rather than index
        // half-filled pixels.
        result.size = 0;
    }
    return result;
}

struct Spot {
    const char* name;
    int x, y;
    bool navy;  // opaque navy when true, fully transparent otherwise
};

// Coordinates are in the 256-pixel picture; each shape is probed at its own corners and one pixel
// past each edge, e.g. the large shape covers columns 28 to 192 with the notch starting at 131,
// and the small square covers 142 to 228.
constexpr Spot kSpotsAt256[] = {
    {"large shape, top left", 28, 25, true},
    {"large shape, top right", 192, 25, true},
    {"large shape, bottom left", 28, 192, true},
    {"large shape, last row before the notch", 130, 192, true},
    {"large shape, last column before the notch", 192, 130, true},
    {"large shape, inner corner of the notch", 130, 130, true},
    {"left of the large shape", 27, 100, false},
    {"above the large shape", 100, 24, false},
    {"right of the large shape", 193, 60, false},
    {"below the large shape", 60, 193, false},
    {"notch corner", 131, 131, false},
    {"gap above the small square", 160, 141, false},
    {"gap left of the small square", 141, 160, false},
    {"small square, top left", 142, 142, true},
    {"small square, top right", 228, 142, true},
    {"small square, bottom left", 142, 228, true},
    {"small square, bottom right", 228, 228, true},
    {"right of the small square", 229, 200, false},
    {"below the small square", 200, 229, false},
    {"top left corner of the picture", 0, 0, false},
};

TEST(IconFacts, ShapesAt256PixelsSitAtTheirPlaces) {
    const Rgba icon = ReadIcon(256);
    ASSERT_EQ(icon.size, 256);
    for (const Spot& spot : kSpotsAt256) {
        SCOPED_TRACE(spot.name);
        // Channel 3 is alpha: navy spots must be fully opaque, all others fully transparent.
        EXPECT_EQ(icon.At(spot.x, spot.y, 3), spot.navy ? 255 : 0);
        if (!spot.navy) continue;
        // Colour is checked only on opaque spots, since transparent pixels may carry any RGB.
        EXPECT_EQ(icon.At(spot.x, spot.y, 0), 0x18);
        EXPECT_EQ(icon.At(spot.x, spot.y, 1), 0x20);
        EXPECT_EQ(icon.At(spot.x, spot.y, 2), 0x40);
    }
}

TEST(IconFacts, EverySizeShowsTheSamePicture) {
    // The same sizes as the .ico's seven entries, in the same order.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Rgba icon = ReadIcon(size);
        ASSERT_EQ(icon.size, size);
        // Maps a 256-pixel coordinate to this size by integer scaling; at 16 pixels, (80, 80)
        // becomes (5, 5) and (250, 40) becomes (15, 2).
        auto alphaAt = [&](int x256, int y256) {
            return icon.At(x256 * size / 256, y256 * size / 256, 3);
        };
        EXPECT_EQ(alphaAt(80, 80), 255) << "middle of the large shape";
        EXPECT_EQ(alphaAt(200, 200), 255) << "middle of the small square";
        EXPECT_EQ(alphaAt(0, 0), 0) << "top left corner";
        EXPECT_EQ(alphaAt(250, 40), 0) << "top right corner";
    }
}

TEST(IconFacts, IcoHoldsEverySizeAsPng) {
    std::ifstream file(kAssets + "/mojitally.ico", std::ios::binary);
    // Reads the whole file; a missing file leaves it empty and the next assertion fails.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(bytes.size(), 6u);
    // ICO fields are little-endian: word builds 16 bits from two bytes and dword 32 bits from two
    // words.
    auto word = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    auto dword = [&](size_t at) { return unsigned(word(at)) | unsigned(word(at + 2)) << 16; };
    EXPECT_EQ(word(2), 1) << "icon type";
    // Bytes 4 and 5 hold the number of directory entries, which must be seven, one per size.
    ASSERT_EQ(word(4), 7);
    // Six header bytes plus sixteen bytes per directory entry.
    ASSERT_GE(bytes.size(), 6u + 7 * 16);
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const size_t entry = 6 + 16 * i;
        // The width byte is 0 for a 256-pixel image, since 256 does not fit in one byte.
        EXPECT_EQ(bytes[entry] == 0 ? 256 : bytes[entry], sizes[i]);
        EXPECT_EQ(word(entry + 6), 32) << "bits per pixel";
        // Each entry stores the image's byte length at +8 and its file offset at +12.
        const unsigned length = dword(entry + 8), offset = dword(entry + 12);
        ASSERT_LE(size_t(offset) + length, bytes.size());
        // A PNG begins with byte 0x89 followed by "PNG", so bytes 1 to 3 of the image must spell
        // it.
        EXPECT_EQ(std::string(bytes.begin() + offset + 1, bytes.begin() + offset + 4), "PNG");
    }
}

// The window draws U+E8FB with the font size equal to the height of its box and the text's
// top at the box's top, so the tick must lie inside the em square measured from the ascent.
TEST(IconFontFacts, CheckMarkFillsTheEmSquare) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, (kAssets + "/MojitallyIcons.ttf").c_str(), 0, &face), 0);
    EXPECT_STREQ(face->family_name, "Mojitally Icons");
    // Ascent plus descent equals the em, so a box whose height is the font size holds the whole
    // line.
    EXPECT_EQ(face->ascender - face->descender, face->units_per_EM);
    // Index 0 is FreeType's missing glyph, so a nonzero index means the font has U+E8FB.
    const FT_UInt glyph = FT_Get_Char_Index(face, 0xE8FB);
    EXPECT_NE(glyph, 0u);
    // FT_LOAD_NO_SCALE keeps the metrics in font units, comparable with units_per_EM.
    ASSERT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE), 0);
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    const int em = face->units_per_EM;
    // These four bounds keep the glyph's ink inside the em square from the pen position
    // horizontally and between descender and ascender vertically.
    EXPECT_GE(m.horiBearingX, 0);
    EXPECT_LE(m.horiBearingX + m.width, em);
    EXPECT_LE(m.horiBearingY, face->ascender);
    EXPECT_GE(m.horiBearingY - m.height, face->descender);
    // The tick must fill most of the square: over 60% of its width and over 50% of its height.
    EXPECT_GT(m.width, em * 6 / 10);
    EXPECT_GT(m.height, em * 5 / 10);
    // An advance of one em keeps the glyph's box square.
    EXPECT_EQ(face->glyph->metrics.horiAdvance, em);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace
