#include "platform/text/AnsiCodePage.h"

#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"

namespace Platform {
std::u16string DecodeCharset(std::string_view bytes, const std::string& charset) {
    detail::CharsetCodec codec(charset);
    std::u16string text;
    text.reserve(bytes.size());
    for (;;) {
        bytes.remove_prefix(codec.DecodeValidPrefix(bytes, text));
        if (bytes.empty()) break;
        text.push_back(EscapedByte(static_cast<unsigned char>(bytes.front())));
        bytes.remove_prefix(1);
    }
    return text;
}

std::string EncodeCharset(std::u16string_view text, const std::string& charset) {
    detail::CharsetCodec codec(charset);
    std::string bytes;
    bytes.reserve(text.size());
    size_t runStart = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        bool escape =
            i < text.size() && IsEscapedByte(text[i]) && !(i > 0 && IsHighSurrogate(text[i - 1]));
        if (i < text.size() && !escape) continue;
        codec.EncodeReplacing(text.substr(runStart, i - runStart), bytes);
        if (escape) bytes.push_back(static_cast<char>(text[i] & 0xFF));
        runStart = i + 1;
    }
    return bytes;
}

std::u16string AnsiToUtf16(std::string_view bytes) {
    return DecodeCharset(bytes, AnsiCharsetName());
}

std::string Utf16ToAnsi(std::u16string_view text) {
    return EncodeCharset(text, AnsiCharsetName());
}

}  // namespace Platform
