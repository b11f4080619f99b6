/*
 * Reads and writes text files in the form they came in. DecodeText picks the encoding from a
 * byte-order mark, drops the mark and decodes the rest. EncodeText writes the same mark back
 * before the encoded text. ANSI and UTF-8 go through DecodeExactly on the way in and AppendEncoded
 * on the way out, while UTF-16 is converted here one byte pair at a time. A DecodedText carries
 * the encoding and any odd trailing byte between the two calls, so EncodeText needs only that
 * result and the same ANSI charset name.
 */
#include "platform/text/TextEncoding.h"

#include "platform/text/AnsiCodePage.h"
#include "platform/text/ExactDecoding.h"

namespace mojitally::Platform {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEBom = "\xFF\xFE";
constexpr std::string_view Utf16BEBom = "\xFE\xFF";

std::string_view ByteOrderMark(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return Utf8Bom;
        case TextEncoding::Utf16LE:
            return Utf16LEBom;
        case TextEncoding::Utf16BE:
            return Utf16BEBom;
        case TextEncoding::Ansi:
            break;
    }
    // Ansi has no mark, so the empty view is both what DecodeText drops and what EncodeText
    // writes.
    return {};
}

TextEncoding DetectEncoding(std::string_view bytes) {
    // Without one of the three marks the file is taken as ANSI, even when its bytes are valid
    // UTF-8.
    if (bytes.starts_with(Utf8Bom)) return TextEncoding::Utf8;
    if (bytes.starts_with(Utf16LEBom)) return TextEncoding::Utf16LE;
    if (bytes.starts_with(Utf16BEBom)) return TextEncoding::Utf16BE;
    return TextEncoding::Ansi;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    // Integer division leaves out an odd last byte; DecodeText keeps it apart in oddTrailingByte.
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Example: the bytes 41 00 give U+0041 read little-endian and U+4100 read big-endian.
        text[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

void AppendUtf16(std::u16string_view text, bool bigEndian, std::string& out) {
    for (char16_t c : text) {
        char high = static_cast<char>(c >> 8);
        char low = static_cast<char>(c & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    }
}

}  // namespace

DecodedText DecodeText(std::string_view bytes, const std::string& ansiCharset) {
    DecodedText result;
    result.encoding = DetectEncoding(bytes);
    // The mark is cut before decoding so it never shows up in the text; EncodeText writes it again
    // from the encoding alone.
    bytes.remove_prefix(ByteOrderMark(result.encoding).size());
    switch (result.encoding) {
        case TextEncoding::Ansi:
            result.text = detail::DecodeExactly(bytes, ansiCharset);
            break;
        case TextEncoding::Utf8:
            // Not the strict decoder: a stray byte must survive a rewrite of the file.
            result.text = detail::DecodeExactly(bytes, "UTF-8");
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            // No unit is checked, so lone surrogates pass through as they stand and come back out
            // unchanged.
            result.text = DecodeUtf16(bytes, result.encoding == TextEncoding::Utf16BE);
            // A fresh one-byte string rather than an assignment from a view: GCC cannot tell
            // that the view does not overlap the string it would replace, and warns.
            if (bytes.size() % 2 != 0) result.oddTrailingByte = std::string(1, bytes.back());
            break;
    }
    return result;
}

std::string EncodeText(const DecodedText& text, const std::string& ansiCharset) {
    std::string bytes;
    // Room for most text: each unit of UTF-16 takes two bytes.
    bytes.reserve(ByteOrderMark(text.encoding).size() + text.text.size() * 2 + 1);
    bytes += ByteOrderMark(text.encoding);
    switch (text.encoding) {
        case TextEncoding::Ansi:
            AppendEncoded(text.text, ansiCharset, bytes);
            break;
        case TextEncoding::Utf8:
            AppendEncoded(text.text, "UTF-8", bytes);
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            AppendUtf16(text.text, text.encoding == TextEncoding::Utf16BE, bytes);
            break;
    }
    // This is empty except after a UTF-16 file of odd length, so the written bytes match the read
    // ones down to the last byte.
    bytes += text.oddTrailingByte;
    return bytes;
}

}  // namespace mojitally::Platform
