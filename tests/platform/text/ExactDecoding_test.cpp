#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/AsciiCharsets.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/Utf.h"

// Decoding a text exactly converts each line once in a character set that keeps ASCII as it is,
// and keeps the sequences it found from one text to the next. On any text it must give what the
// plain way gives: the whole text through the conversions, then, where that does not encode back,
// each line, then each sequence of a line that does not, each through a converter of its own.
using namespace mojitally::Platform;

namespace {

bool HasEscape(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsEscapedByte(text[i]) && !(i > 0 && IsHighSurrogate(text[i - 1]))) return true;
    }
    return false;
}

// The length of the sequence at the start of `bytes` that decodes, into `text`, to what encodes
// back to it; 0 where there is none.
size_t PlainSequence(std::string_view bytes, const std::string& charset, std::u16string& text) {
    for (size_t n = 1; n <= std::min<size_t>(bytes.size(), 4); ++n) {
        detail::CharsetCodec codec(charset);
        text.clear();
        if (codec.DecodeValidPrefix(bytes.substr(0, n), text) != n || HasEscape(text)) continue;
        std::string encoded;
        codec.EncodeReplacing(text, encoded);
        if (encoded == bytes.substr(0, n)) return n;
    }
    return 0;
}

std::u16string PlainSequences(std::string_view line, const std::string& charset) {
    const bool asciiAsIs = detail::IsAsciiCompatible(charset);
    std::u16string text;
    while (!line.empty()) {
        const auto first = static_cast<unsigned char>(line.front());
        std::u16string piece(1, first);
        const size_t length = asciiAsIs && first < 0x80 ? 1 : PlainSequence(line, charset, piece);
        text += length == 0 ? std::u16string(1, EscapedByte(first)) : piece;
        line.remove_prefix(std::max<size_t>(length, 1));
    }
    return text;
}

std::u16string PlainDecode(std::string_view bytes, const std::string& charset) {
    std::u16string text = DecodeCharset(bytes, charset);
    if (EncodeCharset(text, charset) == bytes) return text;
    text.clear();
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end == bytes.npos ? end : end + 1);
        const std::u16string decoded = DecodeCharset(line, charset);
        text += EncodeCharset(decoded, charset) == line ? decoded : PlainSequences(line, charset);
        bytes.remove_prefix(line.size());
    }
    return text;
}

// Pieces of settings lines and bytes that meet them in interesting ways: CP932 codes that share a
// character with other codes, lead bytes before a line end or a bracket, UTF-8 that is cut off,
// overlong or a surrogate.
const std::vector<std::string> Pieces = {
    "[",
    "]",
    "ab=",
    "\r\n",
    "\n",
    "\r",
    " ",
    "\xed\x40",
    "\x87\x9a",
    "\xfa\x40",
    "\x81\xca",
    "\x82\xa0",
    "\x82",
    "\x81]",
    "\xc0\xaf",
    "\xe3\x81",
    "\xe3\x81\x82",
    "\xed\xa0\x80",
    "\xf0\x9f\x98\x80",
};

std::string RandomText(std::mt19937& random) {
    std::string bytes = "x";  // no byte-order mark
    while (bytes.size() < 60) {
        if (random() % 3 == 0) {
            bytes += static_cast<char>(random() % 256);
        } else {
            bytes += Pieces[random() % Pieces.size()];
        }
    }
    return bytes;
}

}  // namespace

TEST(ExactDecoding, DecodesAsThePlainWayInEveryCharacterSet) {
    std::vector<std::string> charsets(detail::AsciiCompatibleCharsets().begin(),
                                      detail::AsciiCompatibleCharsets().end());
    // Two that go the plain way themselves, on both systems.
    charsets.insert(charsets.end(), {"SHIFT_JIS", "KOI8-R"});
    std::mt19937 random(1);
    int differences = 0;
    // Character sets in turn, so that what one text kept meets the next in another.
    for (int round = 0; round < 150; ++round) {
        for (const std::string& charset : charsets) {
            const std::string bytes = RandomText(random);
            const std::u16string expected = PlainDecode(bytes, charset);
            if (DecodeText(bytes, charset).text != expected && ++differences <= 3) {
                ADD_FAILURE() << charset << " differs on " << testing::PrintToString(bytes);
            }
        }
        const std::string bytes = RandomText(random);
        EXPECT_EQ(DecodeText("\xEF\xBB\xBF" + bytes, "CP932").text, PlainDecode(bytes, "UTF-8"));
    }
}
