#include "platform/text/ExactDecoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/AsciiCharsets.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"
#include "platform/text/Utf8Charset.h"

namespace Platform::detail {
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

// Finding a sequence takes up to four conversions each way, and the same sequences come again
// and again in a text and in the text written back, so the sequences found for the character
// set last asked about are kept, in a table of fixed size that allocates nothing once made.
class KeptSequences {
  public:
    Sequence Find(std::string_view bytes, const std::string& charset) {
        if (charset != charset_) {
            slots_.fill({});
            charset_ = charset;
        }
        bytes = bytes.substr(0, MaxSequenceLength);
        // The length above the bytes keeps "\0" apart from "\0\0", and no key is 0.
        uint64_t key = bytes.size();
        for (char byte : bytes) key = key << 8 | static_cast<unsigned char>(byte);
        Slot& slot = slots_[(key * 0x9E3779B97F4A7C15u) >> (64 - SlotBits)];
        if (slot.key == key) return {slot.length, std::u16string(slot.text, slot.textLength)};
        Sequence found = FindExactSequence(bytes, charset);
        if (found.text.size() <= std::size(slot.text)) {
            slot = {key, found.length, found.text.size(), {}};
            std::ranges::copy(found.text, slot.text);
        }
        return found;
    }

  private:
    static constexpr int SlotBits = 10;
    struct Slot {
        uint64_t key = 0;
        size_t length = 0;
        size_t textLength = 0;
        char16_t text[4] = {};
    };
    std::string charset_;
    std::array<Slot, size_t{1} << SlotBits> slots_{};
};

Sequence ExactSequence(std::string_view bytes, const std::string& charset) {
    thread_local auto kept = std::make_unique<KeptSequences>();
    return kept->Find(bytes, charset);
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
// after it, so the whole text decodes and encodes as its lines one after another do.
std::u16string DecodeByLine(std::string_view bytes, const std::string& charset) {
    std::u16string decoded;
    decoded.reserve(bytes.size());
    std::string encoded;
    encoded.reserve(bytes.size());
    // Where each line's text ends in `decoded`, and whether it encodes back to the line.
    std::vector<std::pair<size_t, bool>> lines;
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::string_view line = FirstLine(rest);
        rest.remove_prefix(line.size());
        // ASCII passes both ways without the converter, so an ASCII line is always exact.
        if (AsciiPrefixLength(line) == line.size()) {
            AppendWidened(line, decoded);
            encoded += line;
            lines.emplace_back(decoded.size(), true);
            continue;
        }
        const size_t textStart = decoded.size();
        const size_t bytesStart = encoded.size();
        AppendDecoded(line, charset, decoded);
        AppendEncoded(std::u16string_view(decoded).substr(textStart), charset, encoded);
        lines.emplace_back(decoded.size(), std::string_view(encoded).substr(bytesStart) == line);
    }
    if (encoded == bytes) return decoded;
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

}  // namespace Platform::detail
