#pragma once

#include <string>
#include <string_view>

namespace mojitally::Platform {

// The system's ANSI code page. On Linux that is the character set of the user's locale, so the
// program must have called setlocale(LC_ALL, "") first.
std::string AnsiCharsetName();

// Conversions that never lose a byte: a byte that does not decode becomes the lone surrogate
// U+DC00 + byte, and encoding turns such a surrogate back into that byte. A character the
// character set cannot hold is written as "?".
std::u16string DecodeCharset(std::string_view bytes, const std::string& charset);
std::string EncodeCharset(std::u16string_view text, const std::string& charset);

// The same, appending to what `text` or `bytes` holds.
void AppendDecoded(std::string_view bytes, const std::string& charset, std::u16string& text);
void AppendEncoded(std::u16string_view text, const std::string& charset, std::string& bytes);

std::u16string AnsiToUtf16(std::string_view bytes);
std::string Utf16ToAnsi(std::u16string_view text);

// The escape for a byte that did not decode, and the test for one.
constexpr char16_t EscapedByte(unsigned char byte) {
    return static_cast<char16_t>(0xDC00 + byte);
}
constexpr bool IsEscapedByte(char16_t c) {
    return c >= 0xDC00 && c <= 0xDCFF;
}

}  // namespace mojitally::Platform
