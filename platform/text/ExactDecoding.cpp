#include "platform/text/ExactDecoding.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/AsciiCharsets.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/KeptConversions.h"
#include "platform/text/Utf.h"
#include "platform/text/Utf8Charset.h"

namespace mojitally::Platform::detail {
namespace {

// Enough for a character of any character set a locale can have.
constexpr size_t MaxSequenceLength = 4;

bool HasEscapedByte(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        bool lowHalf = i > 0 && IsHighSurrogate(text[i - 1]);
        if (IsEscapedByte(text[i]) && !lowHalf) return true;
    }
    return false;
}

// The sequence at the start of some bytes that decodes to text which encodes back to it.
struct Sequence {
    size_t length = 0;  // 0 where there is none
    std::u16string text;
};

// Each try gets a converter in its initial state.
Sequence FindExactSequence(std::string_view bytes, const std::string& charset) {
    Sequence found;
    std::string encoded;
    for (size_t n = 1; n <= std::min(bytes.size(), MaxSequenceLength); ++n) {
        CharsetCodec codec(charset);
        found.text.clear();
        if (codec.DecodeValidPrefix(bytes.substr(0, n), found.text) != n ||
            HasEscapedByte(found.text)) {
            continue;
        }
        encoded.clear();
        codec.EncodeReplacing(found.text, encoded);
        if (encoded == bytes.substr(0, n)) {
            found.length = n;
            return found;
        }
    }
    return {};
}

// Finding a sequence takes up to four conversions each way, so what was found is kept.
Sequence ExactSequence(std::string_view bytes, const std::string& charset) {
    using Kept = KeptConversions<struct ExactSequences, char16_t, 4>;
    bytes = bytes.substr(0, MaxSequenceLength);
    const uint64_t key = *Kept::KeyOf(bytes);
    Kept& kept = Kept::For(charset);
    if (const auto found = kept.Find(key)) {
        return {found->extra, std::u16string(found->output)};
    }
    Sequence found = FindExactSequence(bytes, charset);
    kept.Keep(key, found.text, found.length);
    return found;
}

// Character by character: each sequence becomes the text that encodes back to it, and a byte that
// starts no such sequence is escaped. An ASCII byte, in a character set that keeps ASCII as it is,
// is such a sequence by itself.
void AppendSequences(std::string_view bytes, const std::string& charset, std::u16string& text) {
    const bool asciiAsIs = IsAsciiCompatible(charset);
    while (!bytes.empty()) {
        const auto first = static_cast<unsigned char>(bytes.front());
        if (asciiAsIs && first < 0x80) {
            text.push_back(first);
            bytes.remove_prefix(1);
            continue;
        }
        const Sequence sequence = ExactSequence(bytes, charset);
        if (sequence.length == 0) {
            text.push_back(EscapedByte(first));
        } else {
            text += sequence.text;
        }
        bytes.remove_prefix(std::max<size_t>(sequence.length, 1));
    }
}

// The first line of `bytes` with its line feed.
std::string_view FirstLine(std::string_view bytes) {
    const size_t end = bytes.find('\n');
    return bytes.substr(0, end == std::string_view::npos ? end : end + 1);
}

// The whole text when it encodes back exactly, else line by line.
std::u16string DecodeWholeOrByLine(std::string_view bytes, const std::string& charset) {
    std::u16string text = DecodeCharset(bytes, charset);
    if (EncodeCharset(text, charset) == bytes) return text;
    text.clear();
    while (!bytes.empty()) {
        const std::string_view line = FirstLine(bytes);
        std::u16string decoded = DecodeCharset(line, charset);
        if (EncodeCharset(decoded, charset) == line) {
            text += decoded;
        } else {
            AppendSequences(line, charset, text);
        }
        bytes.remove_prefix(line.size());
    }
    return text;
}

// The same as DecodeWholeOrByLine, with each line converted once. In a character set that keeps
// ASCII as it is, a line feed ends any character and the converters are in their initial state
// after it, so the whole text decodes and encodes as its lines one after another do: the whole
// text encodes back where the lines' encodings, one after another, make the bytes.
std::u16string DecodeByLine(std::string_view bytes, const std::string& charset) {
    std::u16string decoded;
    decoded.reserve(bytes.size());
    std::string encodedLine;
    size_t encodedLength = 0;
    bool wholeEncodesBack = true;
    // Where each line's text ends in `decoded`, and whether it encodes back to the line.
    std::vector<std::pair<size_t, bool>> lines;
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::string_view line = FirstLine(rest);
        rest.remove_prefix(line.size());
        // ASCII passes both ways without the converter, so an ASCII line is always exact.
        const bool ascii = AsciiPrefixLength(line) == line.size();
        const size_t textStart = decoded.size();
        if (ascii) {
            AppendWidened(line, decoded);
        } else {
            AppendDecoded(line, charset, decoded);
            encodedLine.clear();
            AppendEncoded(std::u16string_view(decoded).substr(textStart), charset, encodedLine);
        }
        const std::string_view encoded = ascii ? line : std::string_view(encodedLine);
        wholeEncodesBack = wholeEncodesBack && bytes.substr(encodedLength).starts_with(encoded);
        encodedLength += encoded.size();
        lines.emplace_back(decoded.size(), encoded == line);
    }
    if (wholeEncodesBack && encodedLength == bytes.size()) return decoded;
    std::u16string text;
    text.reserve(decoded.size());
    size_t textStart = 0;
    for (auto [textEnd, exact] : lines) {
        const std::string_view line = FirstLine(bytes);
        if (exact) {
            text.append(decoded, textStart, textEnd - textStart);
        } else {
            AppendSequences(line, charset, text);
        }
        textStart = textEnd;
        bytes.remove_prefix(line.size());
    }
    return text;
}

}  // namespace

std::u16string DecodeExactly(std::string_view bytes, const std::string& charset) {
    if (IsUtf8Charset(charset)) return DecodeCharset(bytes, charset);
    return IsAsciiCompatible(charset) ? DecodeByLine(bytes, charset)
                                      : DecodeWholeOrByLine(bytes, charset);
}

}  // namespace mojitally::Platform::detail
