/*
 * Checks how header text becomes encoded words of the form =?charset?X?text?=. A message first
 * calls its OnInitializeISO handler, when one is set, with the default encoding letter and
 * charset, and the handler may change both. EncodeHeaderText then converts the text to that
 * charset and writes it in B (Base64) or Q form, split into words. The tests compare that output
 * as a string, or split it back with DecodeEncodedWords to check each word's length, charset and
 * bytes.
 */
#include "platform/mail/MailMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/mail/EncodedWords.h"
#include "platform/text/AnsiCodePage.h"
#include "platform/text/Utf.h"
#include "tests/support/EncodedWordsDecoder.h"

using namespace mojitally;

using namespace std::string_view_literals;
using mojitally::Platform::MailMessage;
using mojitally::TestSupport::DecodeEncodedWords;

namespace {

// Returns a message whose handler overwrites whatever defaults it is offered with `encoding` and
// `charset`, so a test picks the word form without writing a handler. The lambda captures both by
// value, so it outlives the arguments.
MailMessage MessageWith(char16_t encoding, const std::u16string& charset) {
    MailMessage message;
    message.OnInitializeISO = [=](char16_t& VHeaderEncoding, std::u16string& VCharSet) {
        VHeaderEncoding = encoding;
        VCharSet = charset;
    };
    return message;
}

// Each pair is input bytes and their padded Base64. The last row holds a zero byte; the sv suffix
// keeps it in the view's length instead of ending the literal there.
TEST(EncodedWords, Base64FollowsTheStandardsVectors) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x00"sv, "//4A"},
    };
    for (auto [bytes, base64] : rows) {
        SCOPED_TRACE(base64);
        EXPECT_EQ(Platform::EncodeBase64(bytes), base64);
    }
}

// With no handler the defaults stand: Q and UTF-8. Empty text gives an empty header, not an empty
// word. Because a space is written as '_', a literal '_' must be escaped as =5F, along with '=',
// '?', '"' and the parentheses.
TEST(MailMessage, WithoutAHandlerHeadersAreUtf8QWords) {
    MailMessage message;
    struct Row {
        const char* name;
        std::u16string text;
        const char* header;
    };
    const Row rows[] = {
        {"empty", u"", ""},
        {"letters, digits and the safe marks stay", u"Az09!*+-/", "=?UTF-8?Q?Az09!*+-/?="},
        {"space becomes underscore", u"a b", "=?UTF-8?Q?a_b?="},
        {"word delimiters are escaped", u"=?_\"()", "=?UTF-8?Q?=3D=3F=5F=22=28=29?="},
        {"non-ASCII as UTF-8 bytes", u"café", "=?UTF-8?Q?caf=C3=A9?="},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(message.EncodeHeaderText(row.text), row.header);
    }
}

// The handler is called with Q and UTF-8 and changes them in place. In ISO-8859-1, é is the single
// byte E9, while 日 has no byte and comes out as '?', which Q then escapes as =3F.
TEST(MailMessage, TheHandlerSeesTheDefaultsAndChoosesTheEncoding) {
    char16_t seenEncoding = 0;
    std::u16string seenCharset;
    MailMessage message;
    message.OnInitializeISO = [&](char16_t& VHeaderEncoding, std::u16string& VCharSet) {
        seenEncoding = VHeaderEncoding;
        seenCharset = VCharSet;
        VHeaderEncoding = u'Q';
        VCharSet = u"ISO-8859-1";
    };
    EXPECT_EQ(message.EncodeHeaderText(u"café 日"), "=?ISO-8859-1?Q?caf=E9_=3F?=");
    EXPECT_EQ(seenEncoding, u'Q');
    EXPECT_EQ(seenCharset, u"UTF-8");
    // The same text in B form is Base64 of café's five UTF-8 bytes, so it ends in one padding '='.
    EXPECT_EQ(MessageWith(u'B', u"UTF-8").EncodeHeaderText(u"café"), "=?UTF-8?B?Y2Fmw6k=?=");
    // Each word of a stateful character set ends back in ASCII. Wine has no ISO-2022-JP.
    try {
        // This is tried first so that a system whose converter lacks the charset skips the test
        // rather than failing the expectation below.
        Platform::EncodeCharset(u"a", "ISO-2022-JP");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the system has no ISO-2022-JP";
    }
    EXPECT_EQ(MessageWith(u'Q', u"ISO-2022-JP").EncodeHeaderText(u"日"),
              "=?ISO-2022-JP?Q?=1B=24BF=7C=1B=28B?=");
}

// An encoding letter such as X, or a charset that is empty or holds '?', a space, CR LF or
// non-ASCII, throws invalid_argument. A well-formed name the system does not know throws
// runtime_error, so the two failures stay apart.
TEST(MailMessage, WhatItCannotWriteIsRefused) {
    EXPECT_THROW(MessageWith(u'X', u"UTF-8").EncodeHeaderText(u"a"), std::invalid_argument);
    for (const char16_t* charset : {u"", u"UTF-8?Q", u"UTF 8", u"UTF-8\r\nBcc: x", u"文字"}) {
        SCOPED_TRACE(Platform::EncodeUtf8(charset));
        EXPECT_THROW(MessageWith(u'B', charset).EncodeHeaderText(u"a"), std::invalid_argument);
    }
    EXPECT_THROW(MessageWith(u'B', u"NO-SUCH-CHARSET").EncodeHeaderText(u"a"), std::runtime_error);
}

// Every prefix of a text mixing one-, two-, three- and four-byte characters, in both
// encodings: the words are short enough, each holds whole characters, and together they give
// the text back.
TEST(MailMessage, LongTextsSplitIntoShortWordsOfWholeCharacters) {
    const std::u16string text =
        u"今日は 12,345 文字 入力しました。😀 Ünïcödé テキストを長くして単語の境目を何度も越える";
    for (char16_t encoding : {u'B', u'Q'}) {
        MailMessage message = MessageWith(encoding, u"UTF-8");
        for (size_t length = 0; length <= text.size(); ++length) {
            // A prefix ending on a high surrogate would cut a character in two, so it is skipped.
            // Every other length, zero included, is a whole-character prefix.
            if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) continue;
            std::u16string prefix = text.substr(0, length);
            SCOPED_TRACE(Platform::EncodeUtf8(prefix));
            std::string joined;
            for (const auto& word : DecodeEncodedWords(message.EncodeHeaderText(prefix))) {
                // Each word, delimiters included, must fit MaxEncodedWordLength. Its bytes must
                // also decode as UTF-8 on their own, which fails if a character is split across
                // two words.
                EXPECT_LE(word.Word.size(), Platform::MaxEncodedWordLength);
                EXPECT_EQ(word.Charset, "UTF-8");
                EXPECT_EQ(word.Encoding, static_cast<char>(encoding));
                EXPECT_TRUE(Platform::DecodeUtf8(word.Bytes)) << word.Word;
                joined += word.Bytes;
            }
            // Joining the words' bytes and decoding them must give the prefix exactly, so the
            // splits neither lose nor add anything.
            EXPECT_EQ(Platform::DecodeUtf8(joined), prefix);
        }
    }
}

}  // namespace
