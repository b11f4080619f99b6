#pragma once

#include <string>
#include <string_view>

namespace mojitally::Platform::detail {

// UTF-8, the character set of most Linux locales, is converted here rather than by the system
// converter, which costs a call for every run of text. The conversions give what the converter
// gives with the escaping of AnsiCodePage.h on top; the tests check that on every byte pair,
// every sequence of up to four bytes around the limits and every UTF-16 unit.
bool IsUtf8Charset(std::string_view charset);

// The escaping conversions of AnsiCodePage.h for UTF-8, appending to `text` or `bytes`. What
// the decoding gives, the encoding gives back as the same bytes.
void DecodeUtf8Escaping(std::string_view bytes, std::u16string& text);
void EncodeUtf8Replacing(std::u16string_view text, std::string& bytes);

}  // namespace mojitally::Platform::detail
