#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mojitally::Platform {

// The runtime's text-to-integer conversion: leading spaces, an optional sign, then decimal digits
// or hexadecimal digits after "$", "x", "X", "0x" or "0X". Hexadecimal values of up to 32 bits
// are taken as a bit pattern ("$FFFFFFFF" is -1). Nothing may follow the digits.
std::optional<int32_t> ParseInt32(std::u16string_view text);

}  // namespace mojitally::Platform
