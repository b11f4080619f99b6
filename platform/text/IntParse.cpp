/*
 * Converts text to a 32-bit integer. ParseInt32 strips leading spaces and one sign, then passes
 * the rest to ParseHexBits when HexPrefixLength finds a prefix, and to ParseDecimal otherwise.
 * Both helpers add digits into a 64-bit accumulator and stop once it passes their limit, so no
 * overflow reaches the result. Any non-digit, trailing text included, and an empty run of digits
 * give nothing.
 */
#include "platform/text/IntParse.h"

namespace mojitally::Platform {
namespace {

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Returns the length of a hexadecimal prefix at the start of `text`, or 0.
size_t HexPrefixLength(std::u16string_view text) {
    // Without this two-unit case "0x1F" would fall through to the decimal parser and fail at the
    // 'x'.
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) return 2;
    if (text.starts_with(u"$") || text.starts_with(u"x") || text.starts_with(u"X")) return 1;
    return 0;
}

std::optional<uint32_t> ParseHexBits(std::u16string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char16_t c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
        // Checked after every digit, so the accumulator never grows past 32 bits before the next
        // shift: the nine digits "100000000" reach 0x100000000 and fail.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<int32_t> ParseDecimal(std::u16string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    // A negative number may go one past INT32_MAX: "-2147483648" reaches 2147483648, equal to the
    // limit, and 0 - value wraps to the bit pattern of INT32_MIN.
    const uint64_t limit = negative ? uint64_t{INT32_MAX} + 1 : uint64_t{INT32_MAX};
    uint64_t value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? 0 - value : value);
}

}  // namespace

std::optional<int32_t> ParseInt32(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // A sign may come before the prefix: "-$10" parses 16 and gives -16, while "-$FFFFFFFF" wraps
    // to 1.
    if (size_t prefix = HexPrefixLength(text)) {
        auto bits = ParseHexBits(text.substr(prefix));
        if (!bits) return std::nullopt;
        // Negating the bit pattern wraps, as the runtime's conversion does.
        return static_cast<int32_t>(negative ? 0u - *bits : *bits);
    }
    // Leading zeros pass, but only leading spaces were stripped, so "12 " fails at its trailing
    // space.
    return ParseDecimal(text, negative);
}

}  // namespace mojitally::Platform
