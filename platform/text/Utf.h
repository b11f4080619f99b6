#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mojitally::Platform {

constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The UTF-16 units of the code point at `at`: 2 where a surrogate pair starts there, else 1.
constexpr size_t CodePointLengthAt(std::u16string_view text, size_t at) {
    return at + 1 < text.size() && IsHighSurrogate(text[at]) && IsLowSurrogate(text[at + 1]) ? 2
                                                                                             : 1;
}

// The code point at `at`: a surrogate pair's, or the unit itself, a lone surrogate included.
constexpr char32_t CodePointAt(std::u16string_view text, size_t at) {
    if (CodePointLengthAt(text, at) == 1) return text[at];
    return 0x10000 + ((char32_t(text[at]) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00);
}

// Writes `c` in UTF-16 at `out`, a surrogate pair above U+FFFF, and returns the end of what it
// wrote, at most 2 units on.
char16_t* PutUtf16(char32_t c, char16_t* out);

// Appends `c` in UTF-16: a surrogate pair above U+FFFF.
void AppendUtf16(std::u16string& text, char32_t c);

// Writes `c`, which must be no surrogate, in UTF-8 at `out`, and returns the end of what it wrote,
// at most 4 bytes on.
char* PutUtf8(char32_t c, char* out);

// The code point of the well-formed UTF-8 sequence at the start of `bytes`, and its length: 0
// where the sequence is overlong, a surrogate, above U+10FFFF, cut off or no sequence at all.
struct Utf8Sequence {
    char32_t codePoint = 0;
    size_t length = 0;
};
Utf8Sequence Utf8SequenceAt(std::string_view bytes);

// No position: what the strict conversions below return when the whole text converted.
inline constexpr size_t AllValid = static_cast<size_t>(-1);

// Strict UTF-8 decoding appended to `out`: overlong forms, surrogates, code points above U+10FFFF
// and truncated sequences make the whole text invalid. Returns AllValid, or the offset of the
// byte where the first invalid sequence begins, `out` then as it was.
size_t AppendStrictUtf16(std::string_view bytes, std::u16string& out);
// Strict UTF-8 encoding appended to `out`: returns AllValid, or the offset of the first
// surrogate without its partner, `out` then as it was.
size_t AppendStrictUtf8(std::u16string_view text, std::string& out);

// AppendStrictUtf16 into a text of its own; nothing when the bytes are not valid.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Lone surrogates cannot be written in UTF-8; they become U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace mojitally::Platform
