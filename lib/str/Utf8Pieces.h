#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mojitally::Unit_Str::detail {

using UnitConversion = std::u16string (*)(std::u16string_view, uint8_t);

// A conversion of UTF-16 text run on UTF-8 a piece at a time, so that the piece's UTF-16 form and
// its converted units stay in the cache between decoding, converting and encoding. A piece ends
// just before an ASCII byte, or with the text: no conversion joins an ASCII character to the
// one before it, so each piece converts as it would within the whole text. Text that is not
// UTF-8 throws EncodingError with the offset in the whole text.
std::string ConvertInPieces(std::string_view text, UnitConversion convert, uint8_t mode,
                            size_t pieceBytes = 16 * 1024);

}  // namespace mojitally::Unit_Str::detail
