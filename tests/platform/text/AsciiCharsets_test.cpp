#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/AsciiCharsets.h"
#include "platform/text/CharsetCodec.h"
#include "platform/text/Utf.h"

// The conversions take ASCII past the system converter in the character sets listed as keeping
// it as it is; here they must give exactly what the converter alone gives, on every byte pair and
// every UTF-16 unit, on both systems.
using namespace mojitally::Platform;

namespace {

std::u16string DecodeThroughConverter(std::string_view bytes, const std::string& charset) {
    detail::CharsetCodec codec(charset);
    std::u16string text;
    for (;;) {
        bytes.remove_prefix(codec.DecodeValidPrefix(bytes, text));
        if (bytes.empty()) return text;
        text.push_back(EscapedByte(static_cast<unsigned char>(bytes.front())));
        bytes.remove_prefix(1);
    }
}

std::string EncodeThroughConverter(std::u16string_view text, const std::string& charset) {
    detail::CharsetCodec codec(charset);
    std::string bytes;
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

// Counts the inputs on which the conversion differs from the converter, naming the first few.
struct Differences {
    int count = 0;
    template <typename Input>
    void Check(bool same, const Input& input) {
        if (!same && ++count <= 3) {
            ADD_FAILURE() << "differs on " << testing::PrintToString(input);
        }
    }
};

// Units that meet ASCII in interesting ways: escapes, surrogates, kanji, Latin-1, controls.
constexpr char16_t Neighbours[] = {0x00,   0x41,   0x5C,   0x7E,   0x7F,   0x80,   0xA5,
                                   0xE9,   0x301,  0x3042, 0x65E5, 0x203E, 0xD800, 0xDBFF,
                                   0xDC00, 0xDC81, 0xDCFF, 0xDFFF, 0xFF5E, 0xFFFD};

}  // namespace

TEST(AsciiCharsets, DecodeAsTheConverterOnEveryBytePair) {
    for (std::string_view name : detail::AsciiCompatibleCharsets()) {
        SCOPED_TRACE(name);
        const std::string charset(name);
        Differences differences;
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
                differences.Check(
                    DecodeCharset(bytes, charset) == DecodeThroughConverter(bytes, charset), bytes);
            }
        }
    }
}

TEST(AsciiCharsets, EncodeAsTheConverterOnEveryUnitAndBesideAscii) {
    for (std::string_view name : detail::AsciiCompatibleCharsets()) {
        SCOPED_TRACE(name);
        const std::string charset(name);
        Differences differences;
        auto check = [&](const std::u16string& text) {
            differences.Check(EncodeCharset(text, charset) == EncodeThroughConverter(text, charset),
                              std::vector<int>(text.begin(), text.end()));
        };
        for (int unit = 0; unit < 0x10000; ++unit) check(std::u16string(1, char16_t(unit)));
        for (char16_t neighbour : Neighbours) {
            for (char16_t ascii = 0; ascii < 0x80; ++ascii) {
                check({neighbour, ascii});
                check({ascii, neighbour});
            }
        }
    }
}

// UTF-8 goes past the converter altogether: here sequences of three and four bytes around its
// limits, overlong, surrogates, above U+10FFFF and cut off, and pairs of units that may or may not
// make a character.
TEST(AsciiCharsets, Utf8AsTheConverterAroundItsLimits) {
    const std::string utf8 = "UTF-8";
    constexpr unsigned char Around[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                        0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    Differences differences;
    auto check = [&](const std::string& bytes) {
        differences.Check(DecodeCharset(bytes, utf8) == DecodeThroughConverter(bytes, utf8), bytes);
    };
    for (int lead = 0xC0; lead <= 0xFF; ++lead) {
        for (unsigned char second : Around) {
            for (unsigned char third : Around) {
                const std::string bytes{static_cast<char>(lead), static_cast<char>(second),
                                        static_cast<char>(third)};
                check(bytes);
                for (unsigned char fourth : Around) check(bytes + static_cast<char>(fourth));
            }
        }
    }
    for (char16_t first : Neighbours) {
        for (char16_t second : Neighbours) {
            const std::u16string text{first, second};
            differences.Check(EncodeCharset(text, utf8) == EncodeThroughConverter(text, utf8),
                              std::vector<int>(text.begin(), text.end()));
        }
    }
}

// Longer mixtures of ASCII and other bytes, where ASCII meets characters of several bytes, and
// the text they decode to, both ways.
TEST(AsciiCharsets, MixedTextAsTheConverter) {
    std::mt19937 random(1);
    for (std::string_view name : detail::AsciiCompatibleCharsets()) {
        SCOPED_TRACE(name);
        const std::string charset(name);
        Differences differences;
        for (int round = 0; round < 300; ++round) {
            std::string bytes;
            while (bytes.size() < 40) {
                switch (random() % 4) {
                    case 0:
                        bytes += "ab=\\~";
                        break;
                    case 1:
                        // A lead byte and a digit, half of a four-byte character in GB18030.
                        bytes += static_cast<char>(0x81 + random() % 0x7E);
                        bytes += static_cast<char>('0' + random() % 10);
                        break;
                    default:
                        bytes.append(1 + random() % 2, static_cast<char>(random() % 256));
                }
            }
            const std::u16string text = DecodeThroughConverter(bytes, charset);
            differences.Check(DecodeCharset(bytes, charset) == text, bytes);
            differences.Check(EncodeCharset(text, charset) == EncodeThroughConverter(text, charset),
                              bytes);
        }
    }
}

TEST(AsciiCharsets, NamesMatchWhateverTheirCase) {
    EXPECT_TRUE(detail::IsAsciiCompatible("utf-8"));
    EXPECT_TRUE(detail::IsAsciiCompatible("Cp932"));
    EXPECT_FALSE(detail::IsAsciiCompatible("SHIFT_JIS"));
    EXPECT_FALSE(detail::IsAsciiCompatible("ISO-2022-JP"));
    EXPECT_FALSE(detail::IsAsciiCompatible("UTF-16LE"));
}
