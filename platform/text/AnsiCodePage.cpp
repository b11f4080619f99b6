#include "platform/text/AnsiCodePage.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/text/AsciiCharsets.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/KeptConversions.h"
#include "platform/text/Utf.h"
#include "platform/text/Utf8Charset.h"

namespace mojitally::Platform {
namespace {

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// Appends what the converter makes of `bytes`, a byte that does not decode as its escape.
void DecodeEscaping(detail::CharsetCodec& codec, std::string_view bytes, std::u16string& text) {
    for (;;) {
        bytes.remove_prefix(codec.DecodeValidPrefix(bytes, text));
        if (bytes.empty()) break;
        text.push_back(EscapedByte(static_cast<unsigned char>(bytes.front())));
        bytes.remove_prefix(1);
    }
}

// The length of the start of `bytes` that holds no character boundary the converter must find:
// up to and including the first byte below 0x80 after the first byte, which may be the trail
// byte of a double-byte character and ends a character either way.
size_t PieceForConverter(std::string_view bytes) {
    auto ascii = std::find_if(bytes.begin() + 1, bytes.end(), IsAscii);
    return ascii == bytes.end() ? bytes.size() : static_cast<size_t>(ascii - bytes.begin()) + 1;
}

// What the converter makes of `input` (`convert` runs it); short inputs come again and again, so
// what it made of them is kept. The converter is opened at the first input that was not kept.
template <typename Use, typename Input, typename Output, typename Convert>
void ConvertKept(std::basic_string_view<Input> input, const std::string& charset,
                 std::optional<detail::CharsetCodec>& codec, std::basic_string<Output>& output,
                 Convert convert) {
    using Kept = detail::KeptConversions<Use, Output, 8>;
    const std::optional<uint64_t> key = Kept::KeyOf(input);
    Kept& kept = Kept::For(charset);
    if (const auto found = key ? kept.Find(*key) : std::nullopt) {
        output += found->output;
        return;
    }
    if (!codec) codec.emplace(charset);
    const size_t start = output.size();
    convert(*codec, input, output);
    if (key) kept.Keep(*key, std::basic_string_view<Output>(output).substr(start), 0);
}

void DecodePiece(std::string_view piece, const std::string& charset,
                 std::optional<detail::CharsetCodec>& codec, std::u16string& text) {
    ConvertKept<struct DecodedPieces>(piece, charset, codec, text, DecodeEscaping);
}

// A run of text between characters written directly.
void EncodeRun(std::u16string_view run, const std::string& charset,
               std::optional<detail::CharsetCodec>& codec, std::string& bytes) {
    ConvertKept<struct EncodedRuns>(
        run, charset, codec, bytes,
        [](detail::CharsetCodec& converter, std::u16string_view text, std::string& encoded) {
            converter.EncodeReplacing(text, encoded);
        });
}

}  // namespace

// In a character set that keeps ASCII as it is, runs of ASCII bytes at a character boundary are
// widened directly: most settings and paths are all ASCII, and the converter is far slower. The
// converter is in its initial state after each piece, which ends in ASCII or the text.
void AppendDecoded(std::string_view bytes, const std::string& charset, std::u16string& text) {
    if (detail::IsUtf8Charset(charset)) {
        detail::DecodeUtf8Escaping(bytes, text);
        return;
    }
    std::optional<detail::CharsetCodec> codec;
    if (!detail::IsAsciiCompatible(charset)) {
        DecodeEscaping(codec.emplace(charset), bytes, text);
        return;
    }
    while (!bytes.empty()) {
        const size_t ascii = detail::AsciiPrefixLength(bytes);
        detail::AppendWidened(bytes.substr(0, ascii), text);
        bytes.remove_prefix(ascii);
        if (bytes.empty()) break;
        const size_t piece = PieceForConverter(bytes);
        DecodePiece(bytes.substr(0, piece), charset, codec, text);
        bytes.remove_prefix(piece);
    }
}

// Escapes become their bytes, and so does ASCII where the character set keeps it as it is; the
// converter gets the runs between them, and ends each in its initial state.
void AppendEncoded(std::u16string_view text, const std::string& charset, std::string& bytes) {
    if (detail::IsUtf8Charset(charset)) {
        detail::EncodeUtf8Replacing(text, bytes);
        return;
    }
    std::optional<detail::CharsetCodec> codec;
    const bool asciiAsIs = detail::IsAsciiCompatible(charset);
    size_t runStart = 0;
    for (size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        const bool ascii = asciiAsIs && c < 0x80;
        const bool escape = IsEscapedByte(c) && !(i > 0 && IsHighSurrogate(text[i - 1]));
        if (!ascii && !escape) {
            ++i;
            continue;
        }
        if (i > runStart) EncodeRun(text.substr(runStart, i - runStart), charset, codec, bytes);
        const size_t direct = ascii ? detail::AsciiPrefixLength(text.substr(i)) : 1;
        if (ascii) {
            detail::AppendNarrowed(text.substr(i, direct), bytes);
        } else {
            bytes.push_back(static_cast<char>(c & 0xFF));
        }
        i += direct;
        runStart = i;
    }
    if (runStart < text.size()) EncodeRun(text.substr(runStart), charset, codec, bytes);
}

std::u16string DecodeCharset(std::string_view bytes, const std::string& charset) {
    std::u16string text;
    text.reserve(bytes.size());
    AppendDecoded(bytes, charset, text);
    return text;
}

std::string EncodeCharset(std::u16string_view text, const std::string& charset) {
    std::string bytes;
    bytes.reserve(text.size());
    AppendEncoded(text, charset, bytes);
    return bytes;
}

std::u16string AnsiToUtf16(std::string_view bytes) {
    return DecodeCharset(bytes, AnsiCharsetName());
}

std::string Utf16ToAnsi(std::u16string_view text) {
    return EncodeCharset(text, AnsiCharsetName());
}

}  // namespace mojitally::Platform
