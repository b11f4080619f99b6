/*
 * Turns a frame's LZW data into colour indices and maps them through the frame's own colour table,
 * or else the file's. It writes each decoded row to its place in the frame, undoing interlacing.
 */
#include "gui/core/LzwGifDecoder.h"

#include <algorithm>

#include "gui/core/GifCodes.h"

namespace mojitally::Gui {
namespace {

// An interlaced frame stores every 8th row from row 0, then every 8th from row 4, every 4th
// from row 2 and every 2nd from row 1. The row that the `stored`th one in the data shows.
int InterlacedRow(int stored, int height) {
    constexpr int first[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // The rows in this pass. For height 10, pass 0 has (10 - 0 + 7) / 8 = 2 rows (0 and 8) and
        // pass 1 has (10 - 4 + 7) / 8 = 1 row (4).
        const int rows = (height - first[pass] + step[pass] - 1) / step[pass];
        if (stored < rows) return first[pass] + stored * step[pass];
        stored -= std::max(rows, 0);
    }
    return stored;
}

}  // namespace

bool LzwGifDecoder::DecodeFrame(size_t, const GifImage& image, std::vector<uint32_t>& pixels,
                                GifFrame& place) {
    const size_t width = size_t(place.Width), count = width * size_t(place.Height);
    indices_.resize(count);
    if (!DecodeGifCodes(image.Codes, indices_)) return false;
    FillColors(image);
    pixels.resize(count);
    for (int stored = 0; stored < place.Height; ++stored) {
        const int row = image.Interlaced ? InterlacedRow(stored, place.Height) : stored;
        const uint8_t* from = indices_.data() + size_t(stored) * width;
        // The indices arrive in stored order, and each row lands where the interlacing puts it.
        uint32_t* to = pixels.data() + size_t(row) * width;
        for (size_t x = 0; x < width; ++x) to[x] = colors_[from[x]];
    }
    return true;
}

void LzwGifDecoder::FillColors(const GifImage& image) {
    const std::string_view table = image.Palette.empty() ? File().Palette : image.Palette;
    for (size_t index = 0; index < colors_.size(); ++index) {
        const size_t at = index * 3;
        // An entry past the end of the table becomes 0, which is fully transparent. An entry the
        // table holds becomes opaque.
        colors_[index] = at + 3 > table.size()
                             ? 0
                             : 0xFF000000u | uint32_t(uint8_t(table[at])) << 16 |
                                   uint32_t(uint8_t(table[at + 1])) << 8 | uint8_t(table[at + 2]);
    }
    // The transparent index gets alpha 0, so the composer leaves the pixel below it.
    if (image.Transparent >= 0) colors_[size_t(image.Transparent)] = 0;
}

}  // namespace mojitally::Gui
