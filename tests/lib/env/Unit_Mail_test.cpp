/*
 * Checks the mail handler that the library modules create and release. Its InitializeISO callback
 * turns a message's header encoding into B and its charset into UTF-8. A message wired to that
 * callback splits a long Japanese subject into UTF-8 base64 encoded words.
 */
#include <mojitally/Unit_Mail.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <mojitally/Modules.h>
#include "platform/mail/MailMessage.h"
#include "tests/support/EncodedWordsDecoder.h"

using namespace mojitally;

namespace {

TEST(Unit_Mail, TheHandlerChoosesBase64OverUtf8) {
    Modules::Running running(Modules::LibraryModules());
    ASSERT_TRUE(Unit_Mail::Dummy);
    // Both starting values differ from the expected ones, so the test fails if the callback leaves
    // them as they are.
    char16_t encoding = u'Q';
    std::u16string charset = u"ISO-2022-JP";
    Unit_Mail::Dummy->IdMessage_InitializeISO(encoding, charset);
    EXPECT_EQ(encoding, u'B');
    EXPECT_EQ(charset, u"UTF-8");
}

TEST(Unit_Mail, AMessageWithTheHandlerWritesUtf8Base64Words) {
    Modules::Running running(Modules::LibraryModules());
    Platform::MailMessage message;
    // bind_front stores the handler pointer as the first argument, which is valid only while
    // running lives.
    message.OnInitializeISO =
        std::bind_front(&Unit_Mail::TDummy::IdMessage_InitializeISO, Unit_Mail::Dummy.get());
#define SUBJECT \
    "今日は 12,345 文字 入力しました。次回から表示しない設定は閉じるボタンの左にあります"
    const std::string subject = SUBJECT;  // the compiler's own UTF-8
    std::string header = message.EncodeHeaderText(u"" SUBJECT);
#undef SUBJECT
    auto words = TestSupport::DecodeEncodedWords(header);
    // More than one word shows the subject was split. Each word is then held to the 75 characters
    // that RFC 2047 allows an encoded word.
    ASSERT_GT(words.size(), 1u) << header;
    std::string decoded;
    for (const auto& word : words) {
        EXPECT_EQ(word.Word.substr(0, 10), "=?UTF-8?B?");
        EXPECT_LE(word.Word.size(), 75u);
        // Joining the decoded bytes of all words must give back the whole UTF-8 subject, so no
        // byte is lost at a split.
        decoded += word.Bytes;
    }
    EXPECT_EQ(decoded, subject);
}

TEST(Unit_Mail, StopReleasesTheHandler) {
    { Modules::Running running(Modules::LibraryModules()); }
    EXPECT_FALSE(Unit_Mail::Dummy);
}

}  // namespace
