#include "platform/text/Utf8Charset.h"

#include <algorithm>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/AsciiCharsets.h"
#include "platform/text/Utf.h"

namespace mojitally::Platform::detail {

bool IsUtf8Charset(std::string_view charset) {
    return SameCharsetName(charset, "UTF-8") || SameCharsetName(charset, "UTF8");
}

// No byte gives more than one unit (a four-byte sequence gives two), so the text is made long
// enough first and filled in: the fuzz targets trace every comparison a push_back makes.
void DecodeUtf8Escaping(std::string_view bytes, std::u16string& text) {
    const size_t start = text.size();
    text.resize(start + bytes.size());
    char16_t* out = text.data() + start;
    while (!bytes.empty()) {
        const size_t ascii = AsciiPrefixLength(bytes);
        out = std::ranges::copy(bytes.substr(0, ascii), out).out;
        bytes.remove_prefix(ascii);
        if (bytes.empty()) break;
        const Utf8Sequence sequence = Utf8SequenceAt(bytes);
        if (sequence.length == 0) {
            *out++ = EscapedByte(static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
            continue;
        }
        out = PutUtf16(sequence.codePoint, out);
        bytes.remove_prefix(sequence.length);
    }
    text.resize(static_cast<size_t>(out - text.data()));
}

// A lone surrogate becomes "?". An escape is a lone surrogate: where a code point starts, it
// never follows a high surrogate. No unit takes more than 3 bytes: a surrogate pair takes 4.
void EncodeUtf8Replacing(std::u16string_view text, std::string& bytes) {
    const size_t start = bytes.size();
    bytes.resize(start + text.size() * 3);
    char* out = bytes.data() + start;
    for (size_t i = 0; i < text.size();) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            const size_t ascii = AsciiPrefixLength(text.substr(i));
            out = std::ranges::transform(text.substr(i, ascii), out, [](char16_t c) {
                      return static_cast<char>(c);
                  }).out;
            i += ascii;
        } else if (IsEscapedByte(unit)) {
            *out++ = static_cast<char>(unit & 0xFF);
            ++i;
        } else if (CodePointLengthAt(text, i) == 2) {
            out = PutUtf8(CodePointAt(text, i), out);
            i += 2;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            *out++ = '?';
            ++i;
        } else {
            out = PutUtf8(unit, out);
            ++i;
        }
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
}

}  // namespace mojitally::Platform::detail
