#include "platform/os/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/os/SystemPrimitives.h"
#include "platform/text/AnsiCodePage.h"

using namespace Platform;

namespace {

TEST(FileError, NamesWhatFailedInTheUsersLanguageWithTheSystemsReason) {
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

}  // namespace
