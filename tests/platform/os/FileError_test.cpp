/*
 * Checks the messages FileError builds. Each message names the action or fault it was given and
 * puts the path in quotes in English or in 「」 in Japanese. When the error came from a system error
 * number, the system's own text follows a colon. what() gives the English message in the ANSI code
 * page, while Message chooses between English and Japanese.
 */
#include <mojitally/FileError.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/os/SystemPrimitives.h"
#include "platform/text/AnsiCodePage.h"

using namespace mojitally;

using namespace mojitally::Platform;

namespace {

TEST(FileError, NamesWhatFailedInTheUsersLanguageWithTheSystemsReason) {
    // The system's text for EACCES is read once and expected verbatim at the end of every message
    // in both languages, so each row holds only what comes before it.
    const std::u16string reason = AnsiToUtf16(detail::SystemErrorText(EACCES));
    const struct {
        FileAction action;
        std::u16string english, japanese;
    } rows[] = {
        {FileAction::Open, u"Cannot open file \"/k/a.ini\": ",
         u"ファイル「/k/a.ini」を開けません: "},
        {FileAction::Read, u"Cannot read file \"/k/a.ini\": ",
         u"ファイル「/k/a.ini」を読み込めません: "},
        {FileAction::Write, u"Cannot write file \"/k/a.ini\": ",
         u"ファイル「/k/a.ini」に書き込めません: "},
        {FileAction::AddFileToFolder, u"Cannot create a file in folder \"/k/a.ini\": ",
         u"フォルダー「/k/a.ini」にファイルを作成できません: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Utf16ToAnsi(row.english));
        const FileError error(row.action, "/k/a.ini", EACCES);
        EXPECT_EQ(error.Message(Language::English), row.english + reason);
        EXPECT_EQ(error.Message(Language::Japanese), row.japanese + reason);
        EXPECT_EQ(error.what(), Utf16ToAnsi(row.english + reason));
    }
}

TEST(FileError, AFaultOfTheProgramsOwnNamesTheFileAndWhy) {
    const struct {
        FileFault fault;
        const char* english;
        const char16_t* japanese;
    } rows[] = {
        {FileFault::NotARegularFile, "not a regular file", u"通常のファイルではなく"},
        {FileFault::TooLarge, "larger than 16 MiB", u"16 MiB を超えています"},
        {FileFault::UnsafeLink, "symbolic link that another user owns", u"シンボリックリンク"},
        {FileFault::WriteNotKept, "former contents were put back", u"元の内容に戻しました"},
        {FileFault::WriteNotKeptNorRestored, "it may be damaged", u"壊れている可能性"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.english);
        // A fault carries no system reason, so the message says what the file is after "\": it
        // is". Only fragments are matched, which leaves the rest of each sentence free to change.
        const FileError error(FileAction::Open, "/k/Kakisora3.ini", row.fault);
        EXPECT_NE(std::string(error.what()).find("\"/k/Kakisora3.ini\": it is"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(row.english), std::string::npos);
        EXPECT_NE(error.Message(Language::Japanese).find(u"「/k/Kakisora3.ini」"),
                  std::u16string::npos);
        EXPECT_NE(error.Message(Language::Japanese).find(row.japanese), std::u16string::npos);
    }
}

}  // namespace
