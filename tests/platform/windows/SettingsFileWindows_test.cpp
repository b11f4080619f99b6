#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include <mojitally/FileError.h>
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/windows/Expected.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;

namespace {

// The editor's settings file where it really lives, its path joined as the window joins it; the
// Wine prefix is thrown away after the run.
class SettingsFileWindows : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ForceDirectories(folder_)); }
    void TearDown() override { std::filesystem::remove_all(NativePath(folder_)); }

    const std::u16string folder_ = HomePath() + PathDelimiter + u"Kakisora3";
    const std::u16string path_ = folder_ + PathDelimiter + u"Kakisora3.ini";
};

// Trail bytes of Shift-JIS include "\", "[" and "]": 表 is 95 5C, ゾ 83 5D, ー 81 5B.
// clang-format off
const std::string kShiftJisSettings =
    "[\x90\xdd\x92\xe8]\r\n"                                                // [設定]
    "\x95\\\x8e\xa6=1\r\n"                                                  // 表示=1
    "\x83\\\x83t\x83g=\x83]\x81[\x83\x93\r\n\r\n"                           // ソフト=ゾーン
    "[\x83G\x83" "f\x83" "B\x83^]\r\n"                                      // [エディタ]
    "\x83t\x83H\x83\x93\x83g=\x82l\x82r \x83S\x83V\x83" "b\x83N\r\n\r\n";  // フォント=ＭＳ ゴシック
// clang-format on

TEST_F(SettingsFileWindows, AShiftJisFileReadsInCodePage932AndIsRewrittenByteForByte) {
    auto codePage = TestSupport::Expected("MOJITALLY_EXPECTED_CODE_PAGE");
    if (codePage != "932") GTEST_SKIP() << "needs the ANSI code page 932";
    TestSupport::WriteFile(NativePath(path_), kShiftJisSettings);
    IniFile ini(path_);
    EXPECT_TRUE(ini.ReadBool(u"設定", u"表示", false));
    EXPECT_TRUE(ini.ReadBool(u"設定", u"ソフト", true)) << "not an integer: the default";
    ini.WriteBool(u"設定", u"表示", true);
    ini.UpdateFile();
    EXPECT_EQ(TestSupport::ReadFile(NativePath(path_)), kShiftJisSettings);
}

TEST_F(SettingsFileWindows, TheSettingIsWrittenAndReadBack) {
    EXPECT_TRUE(path_.ends_with(u"\\AppData\\Roaming\\Kakisora3\\Kakisora3.ini"))
        << NativePath(path_);
    IniFile ini(path_);
    EXPECT_FALSE(ini.ReadBool(u"Option", u"InputCharCountOneDayMessageDialogVisible", false));
    ini.WriteBool(u"Option", u"InputCharCountOneDayMessageDialogVisible", true);
    ini.UpdateFile();
    EXPECT_EQ(TestSupport::ReadFile(NativePath(path_)),
              "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n");
    EXPECT_TRUE(
        IniFile(path_).ReadBool(u"option", u"inputcharcountonedaymessagedialogvisible", false));
}

// While the editor holds the file open for writing, the window cannot start from it.
TEST_F(SettingsFileWindows, AFileAnotherProgramWritesCannotBeRead) {
    TestSupport::WriteFile(NativePath(path_), "[Option]\r\n");
    HANDLE writer = CreateFileW(reinterpret_cast<const wchar_t*>(path_.c_str()), GENERIC_WRITE,
                                FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    try {
        IniFile ini(path_);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), NativePath(path_));
        EXPECT_NE(std::string(error.what()).find("Kakisora3.ini\": "), std::string::npos)
            << error.what();
    }
    CloseHandle(writer);
}

// An editor that holds the file open without letting it be deleted keeps it from being replaced:
// the click reports that the file is in use, the file stays as it was, and the next click once
// the editor lets go writes it.
TEST_F(SettingsFileWindows, AFileHeldOpenWithoutShareDeleteIsReportedAsInUse) {
    TestSupport::WriteFile(NativePath(path_), "[Option]\r\n");
    IniFile ini(path_);
    auto tick = [](IniFile& file) {
        file.WriteBool(u"Option", u"InputCharCountOneDayMessageDialogVisible", true);
    };
    HANDLE holder =
        CreateFileW(reinterpret_cast<const wchar_t*>(path_.c_str()), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    try {
        ini.Change(tick);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.ErrorNumber(), ERROR_SHARING_VIOLATION) << error.what();
        EXPECT_EQ(error.Path(), NativePath(path_));
    }
    CloseHandle(holder);
    EXPECT_EQ(TestSupport::ReadFile(NativePath(path_)), "[Option]\r\n");
    ini.Change(tick);
    EXPECT_EQ(TestSupport::ReadFile(NativePath(path_)),
              "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n");
}

}  // namespace
