// SafeStrToInt and FormatIntStr against plain versions built on the standard library.
#include <charconv>
#include <cstdlib>
#include <optional>

#include <mojitally/Unit_Str.h>
#include "tests/fuzz/FuzzInput.h"

using namespace mojitally;

namespace {

// Accepts only ASCII: skips leading spaces, then an optional sign, then one hex prefix ("0x",
// "0X", "$", "x" or "X"), and needs digits of that base up to the very end, so trailing spaces or
// other text give no value.
std::optional<int32_t> ReferenceParse(const std::u16string& text) {
    std::string s;
    for (char16_t c : text) {
        if (c > 0x7F) return std::nullopt;
        s.push_back(static_cast<char>(c));
    }
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    bool negative = s[i] == '-';
    if (s[i] == '+' || s[i] == '-') ++i;
    int base = 10;
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        if (s.compare(i, std::strlen(prefix), prefix) == 0) {
            base = 16;
            i += std::strlen(prefix);
            break;
        }
    }
    // Nothing may follow the prefix but digits, so a second sign as in "-+5" or a bare "$" is
    // rejected.
    if (i >= s.size() || s[i] == '+' || s[i] == '-') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(s.data() + i, s.data() + s.size(), magnitude, base);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // Hex keeps the 32-bit pattern: "$FFFFFFFF" gives -1, and "-$1" also gives -1 through 0u - 1.
    if (base == 16) {
        if (magnitude > UINT32_MAX) return std::nullopt;
        uint32_t bits = static_cast<uint32_t>(magnitude);
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    // Decimal must fit int32_t after the sign: "-2147483648" passes, "2147483648" does not.
    if (magnitude > (1ull << 32) || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Pads and groups the digits of |value| in the simplest way, then puts the sign in front.
std::u16string ReferenceFormat(int32_t value, int32_t width, bool grouping, bool zeroPad) {
    // Widened before llabs so that INT32_MIN's magnitude, 2147483648, fits.
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    std::string digits = std::to_string(magnitude);
    // The minus sign takes one column, so the digits are padded to width - 1.
    int32_t bodyWidth = value < 0 ? width - 1 : width;
    while (bodyWidth > 0 && static_cast<int32_t>(digits.size()) < bodyWidth) {
        digits.insert(digits.begin(), zeroPad ? '0' : ' ');
    }
    std::string body = digits;
    if (grouping && digits.size() >= 4) {
        body.clear();
        for (size_t i = 0; i < digits.size(); ++i) {
            // A separator before each group of three from the right; "12345" becomes "12,345", but
            // a zero-padded 5 at width 5 becomes "00 005", because a value below 1000 gets a
            // space.
            if (i > 0 && (digits.size() - i) % 3 == 0) {
                bool blankLeft = digits.find_first_not_of(' ') >= i;
                body.push_back(blankLeft || magnitude < 1000 ? ' ' : ',');
            }
            body.push_back(digits[i]);
        }
    }
    // With zero padding the sign leads the text; otherwise it sits just before the first non-blank
    // character.
    if (value < 0) body.insert(zeroPad ? 0 : body.find_first_not_of(' '), 1, '-');
    return std::u16string(body.begin(), body.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    int32_t value = input.Take<int32_t>();
    // The remainder keeps the sign, so width runs from -23 to 23.
    int32_t width = input.Take<int8_t>() % 24;
    uint8_t flags = input.Take<uint8_t>();
    bool grouping = flags & 1, zeroPad = flags & 2;
    if (Unit_Str::FormatIntStr(value, width, grouping, zeroPad) !=
        ReferenceFormat(value, width, grouping, zeroPad)) {
        std::abort();
    }
    std::u16string text = input.RestAsUtf16();
    // A text longer than 10 units is expected to give 0, not the fallback -77.
    int32_t expected = text.size() > 10 ? 0 : ReferenceParse(text).value_or(-77);
    if (Unit_Str::SafeStrToInt(text, -77) != expected) std::abort();
    return 0;
}
