#pragma once

#include <string>
#include <string_view>

#include <mojitally/EncodingError.h>
#include <mojitally/Export.h>

// The library works on UTF-16 text, and takes and gives UTF-8 beside it: every function that
// takes text has an overload on std::string_view holding UTF-8, which returns std::string. These
// two convert for the functions that take no text (FormatIntStr, DateText's parts, AppDataPath).
namespace mojitally {

// Throws EncodingError at the first surrogate without its partner, with its offset in code units.
[[nodiscard]] MOJITALLY_API std::string ToUtf8(std::u16string_view text);

// Strict: an overlong form, an encoded surrogate, a code point above U+10FFFF, a sequence cut
// off or a byte that starts none throws EncodingError with the offset of the byte where the
// sequence it is in begins. A byte-order mark is a character like any other.
[[nodiscard]] MOJITALLY_API std::u16string ToUtf16(std::string_view text);

}  // namespace mojitally
