#pragma once

#include <string>
#include <string_view>

namespace mojitally::Platform {

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// A text file's contents together with what is needed to write them back in the same form.
// Bytes that do not decode are kept as escapes (see AnsiCodePage.h), so nothing is lost on the
// way back; UTF-16 keeps every code unit as it stands, lone surrogates included.
struct DecodedText {
    TextEncoding encoding = TextEncoding::Ansi;
    std::u16string text;
    // The last byte of a UTF-16 file of odd length, which belongs to no code unit.
    std::string oddTrailingByte;
};

// The encoding comes from a byte-order mark; without one the bytes are in `ansiCharset`.
DecodedText DecodeText(std::string_view bytes, const std::string& ansiCharset);

// The bytes of `text` in its encoding, led by the byte-order mark for UTF-8 and UTF-16.
std::string EncodeText(const DecodedText& text, const std::string& ansiCharset);

}  // namespace mojitally::Platform
