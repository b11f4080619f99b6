#include "platform/text/TextEncoding.h"

#include <algorithm>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/AsciiCharsets.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"

namespace Platform {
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
    return {};
}

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with(Utf8Bom)) return TextEncoding::Utf8;
    if (bytes.starts_with(Utf16LEBom)) return TextEncoding::Utf16LE;
    if (bytes.starts_with(Utf16BEBom)) return TextEncoding::Utf16BE;
    return TextEncoding::Ansi;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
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

// Enough for a character of any character set a locale can have.
constexpr size_t MaxSequenceLength = 4;

bool HasEscapedByte(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        bool lowHalf = i > 0 && IsHighSurrogate(text[i - 1]);
        if (IsEscapedByte(text[i]) && !lowHalf) return true;
    }
    return false;
}

// The length of the sequence at the start of `bytes` that decodes to text, put in `piece`, which
// encodes back to it; 0 where there is none. Each try gets a converter in its initial state.
size_t ExactSequence(std::string_view bytes, const std::string& charset, std::u16string& piece) {
    std::string encoded;
    for (size_t n = 1; n <= std::min(bytes.size(), MaxSequenceLength); ++n) {
        detail::CharsetCodec codec(charset);
        piece.clear();
        if (codec.DecodeValidPrefix(bytes.substr(0, n), piece) != n || HasEscapedByte(piece)) {
            continue;
        }
        encoded.clear();
        codec.EncodeReplacing(piece, encoded);
        if (encoded == bytes.substr(0, n)) return n;
    }
    return 0;
}

// Character by character: each sequence becomes the text that encodes back to it, and a byte that
// starts no such sequence is escaped. An ASCII byte, in a character set that keeps ASCII as it is,
// is such a sequence by itself.
std::u16string DecodeSequences(std::string_view bytes, const std::string& charset) {
    const bool asciiAsIs = detail::IsAsciiCompatible(charset);
    std::u16string text;
    std::u16string piece;
    while (!bytes.empty()) {
        const auto first = static_cast<unsigned char>(bytes.front());
        if (asciiAsIs && first < 0x80) {
            text.push_back(first);
            bytes.remove_prefix(1);
            continue;
        }
        const size_t length = ExactSequence(bytes, charset, piece);
        if (length == 0) {
            text.push_back(EscapedByte(first));
        } else {
            text += piece;
        }
        bytes.remove_prefix(std::max<size_t>(length, 1));
    }
    return text;
}

// Some character sets decode two byte sequences to the same character (CP932 holds NEC and IBM
// copies of a number of kanji), which would then be written back as the other sequence. A line
// that does not encode back exactly is therefore decoded sequence by sequence, and a sequence
// that would change is kept as escaped bytes, like bytes that do not decode.
std::u16string DecodeExactly(std::string_view bytes, const std::string& charset) {
    std::u16string text = DecodeCharset(bytes, charset);
    if (EncodeCharset(text, charset) == bytes) return text;
    text.clear();
    while (!bytes.empty()) {
        size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end == std::string_view::npos ? end : end + 1);
        std::u16string decoded = DecodeCharset(line, charset);
        text += EncodeCharset(decoded, charset) == line ? decoded : DecodeSequences(line, charset);
        bytes.remove_prefix(line.size());
    }
    return text;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes, const std::string& ansiCharset) {
    DecodedText result;
    result.encoding = DetectEncoding(bytes);
    bytes.remove_prefix(ByteOrderMark(result.encoding).size());
    switch (result.encoding) {
        case TextEncoding::Ansi:
            result.text = DecodeExactly(bytes, ansiCharset);
            break;
        case TextEncoding::Utf8:
            // Not the strict decoder: a stray byte must survive a rewrite of the file.
            result.text = DecodeExactly(bytes, "UTF-8");
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            result.text = DecodeUtf16(bytes, result.encoding == TextEncoding::Utf16BE);
            // A fresh one-byte string rather than an assignment from a view: GCC cannot tell
            // that the view does not overlap the string it would replace, and warns.
            if (bytes.size() % 2 != 0) result.oddTrailingByte = std::string(1, bytes.back());
            break;
    }
    return result;
}

std::string EncodeText(const DecodedText& text, const std::string& ansiCharset) {
    std::string bytes(ByteOrderMark(text.encoding));
    switch (text.encoding) {
        case TextEncoding::Ansi:
            bytes += EncodeCharset(text.text, ansiCharset);
            break;
        case TextEncoding::Utf8:
            bytes += EncodeCharset(text.text, "UTF-8");
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            AppendUtf16(text.text, text.encoding == TextEncoding::Utf16BE, bytes);
            break;
    }
    bytes += text.oddTrailingByte;
    return bytes;
}

}  // namespace Platform
