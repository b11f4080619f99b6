#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mojitally::Gui {

// Decodes a GIF frame's image data (GifImage::Codes: the minimum code size, then the LZW codes in
// data sub-blocks) into one colour index a pixel, filling `indices` whole. False, with the indices
// undefined, when the data are malformed: a minimum code size outside 2 to 8, a code that is not
// yet in the table, or an end code or the end of the data before the last pixel. Codes after the
// last pixel are not read. Each code read consumes input, so any data ends in time.
bool DecodeGifCodes(std::string_view codes, std::span<uint8_t> indices);

}  // namespace mojitally::Gui
