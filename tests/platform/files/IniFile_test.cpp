/*
 * Tests IniFile in a temporary folder with an ASCII character set. It covers how lines are parsed
 * and written back, how Booleans are read, and how WriteBool and DeleteKey edit the text in
 * memory. It also covers when UpdateFile and Reload touch the file. Changes stay in the object
 * until UpdateFile is called, and failures to read or save come out as FileError, carrying the
 * path and the system error number that the platform constants give.
 */
#include "platform/files/IniFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <mojitally/FileError.h>
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using mojitally::TestSupport::ReadFile;
using mojitally::TestSupport::TempDir;
using mojitally::TestSupport::WriteFile;

namespace {

#ifdef _WIN32
constexpr int FolderInItsPlace = 5;  // ERROR_ACCESS_DENIED
constexpr int MissingFolder = 3;     // ERROR_PATH_NOT_FOUND
#else
// On POSIX, reading a folder as a file gives EISDIR, and a path in a folder that does not exist
// gives ENOENT.
constexpr int FolderInItsPlace = EISDIR;
constexpr int MissingFolder = ENOENT;
#endif

// An ASCII character set, so that these tests do not depend on the machine's locale.
const std::string Ascii = "ANSI_X3.4-1968";

// Each test uses the same file name in its own temporary folder; Open reads whatever is at Path()
// at that moment.
class IniFileTest : public testing::Test {
  protected:
    std::string Path() const { return dir_ / "Kakisora3.ini"; }
    std::u16string Path16() const { return FromNativePath(Path()); }
    IniFile Open() const { return IniFile(Path16(), Ascii); }
    IniFile OpenWith(const std::string& bytes) const {
        WriteFile(Path(), bytes);
        return Open();
    }

    TempDir dir_;
};

// Each row writes a file, reads [Option] Visible and saves with no change, so the output shows
// what the parser keeps and how it prints it: every section is followed by a blank line, and an
// empty file stays empty. In the "key ends at the first =" row the value is 1=2, which is no
// integer, so the default false comes back.
TEST_F(IniFileTest, ReadsAndRewritesByTheLineRules) {
    const struct {
        const char* name;
        std::string file;
        bool ticked;  // [Option] Visible read as a Boolean
        std::string rewritten;
    } rows[] = {
        {"plain", "[Option]\r\nVisible=1\r\n", true, "[Option]\r\nVisible=1\r\n\r\n"},
        {"empty file", "", false, ""},
        {"blanks and control characters trimmed, DEL kept",
         " \t[Option]\x01 \r\n\t Visible=1\x1f \r\nB=\x7f", true,
         "[Option]\r\nVisible=1\r\nB=\x7f\r\n\r\n"},
        {"LF and lone CR end lines too", "[Option]\nA=1\rVisible=1\n\r\n", true,
         "[Option]\r\nA=1\r\nVisible=1\r\n\r\n"},
        {"comments, blank lines and lines before the first section dropped",
         "Visible=1\r\n[x\r\n;c\r\n\r\n[Option]\r\n ;Visible=1\r\n\r\nB=2", false,
         "[Option]\r\nB=2\r\n\r\n"},
        {"section name trimmed", "[ \tOption ]\r\nVisible=1", true,
         "[Option]\r\nVisible=1\r\n\r\n"},
        {"names compared in any letter case", "[oPTION]\r\nVISIBLE=1", true,
         "[oPTION]\r\nVISIBLE=1\r\n\r\n"},
        {"entries under a repeated section ignored",
         "[Option]\r\nA=1\r\n[Other]\r\nB=2\r\n[option]\r\nVisible=1\r\n[Other]\r\nC=3\r\n", false,
         "[Option]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n\r\n"},
        {"key ends at the first =", "[Option]\r\nVisible \t= \t1=2", false,
         "[Option]\r\nVisible=1=2\r\n\r\n"},
        {"blanks around = removed", "[Option]\r\nVisible \t=\t 1", true,
         "[Option]\r\nVisible=1\r\n\r\n"},
        {"line without = is an entry without a value", "[Option]\r\nVisible\r\nA b", false,
         "[Option]\r\nVisible\r\nA b\r\n\r\n"},
        {"unclosed header is an entry", "[Option]\r\n[Other\r\nVisible=1", true,
         "[Option]\r\n[Other\r\nVisible=1\r\n\r\n"},
        {"first of two equal keys counts", "[Option]\r\nVisible=0\r\nvisible=1", false,
         "[Option]\r\nVisible=0\r\nvisible=1\r\n\r\n"},
        {"key of another section", "[Other]\r\nVisible=1\r\n[Option]", false,
         "[Other]\r\nVisible=1\r\n\r\n[Option]\r\n\r\n"},
        {"empty section name", "[]\r\nVisible=1", false, "[]\r\nVisible=1\r\n\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        IniFile ini = OpenWith(row.file);
        EXPECT_EQ(ini.ReadBool(u"Option", u"Visible", false), row.ticked);
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(Path()), row.rewritten);
    }
}

// Values are read as integers in decimal, in hex with 0x or $, and may be longer than ten
// characters; any nonzero integer is true. 2147483648, one past the largest 32-bit int, gives the
// default, while $FFFFFFFF reads as true.
TEST_F(IniFileTest, BooleanIsAnyNonZeroInteger) {
    // What a value reads as; text that is no integer gives the caller's default.
    enum class Reads { True, False, Default };
    const struct {
        const char* value;
        Reads reads;
    } rows[] = {
        {"1", Reads::True},
        {"2", Reads::True},
        {"-1", Reads::True},
        {"0x10", Reads::True},
        {"$FFFFFFFF", Reads::True},
        {"000000000001", Reads::True},  // longer than the 10 characters of SafeStrToInt
        {"1 ", Reads::True},            // the line is trimmed
        {"0", Reads::False},
        {"-0", Reads::False},
        {"0x0", Reads::False},
        {"", Reads::Default},
        {"true", Reads::Default},
        {"yes", Reads::Default},
        {"1a", Reads::Default},
        {"2147483648", Reads::Default},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        IniFile ini = OpenWith(std::string("[Option]\r\nVisible=") + row.value + "\r\n");
        // Trying both defaults tells a parsed value from a fallback: only Default rows follow the
        // argument.
        for (bool defaultValue : {false, true}) {
            bool expected = row.reads == Reads::Default ? defaultValue : row.reads == Reads::True;
            EXPECT_EQ(ini.ReadBool(u"Option", u"Visible", defaultValue), expected);
        }
    }
    // An entry without = has no value and so reads as the default, the same as a missing key or a
    // missing section.
    IniFile ini = OpenWith("[Option]\r\nVisible\r\n");
    EXPECT_TRUE(ini.ReadBool(u"Option", u"Visible", true));
    EXPECT_TRUE(ini.ReadBool(u"Option", u"Missing", true));
    EXPECT_TRUE(ini.ReadBool(u"Missing", u"Visible", true));
}

// With no file present, WriteBool and then UpdateFile create it; removing the only key leaves the
// section header and its blank line, not an empty file.
TEST_F(IniFileTest, TwoClicksWithoutAFile) {
    IniFile ini(Path16());  // in the machine's own character set
    ini.WriteBool(u"Option", u"InputCharCountOneDayMessageDialogVisible", true);
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n");
    ini.DeleteKey(u"Option", u"InputCharCountOneDayMessageDialogVisible");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[Option]\r\n\r\n");
}

// Edits keep every other line where it stood. An existing key is rewritten in place under its
// stored spelling (VISIBLE=0 under [option]), a new key goes after the section's last entry, and a
// new section is appended at the end. Removing the only key of [A] keeps its header, and deleting
// a key or section that does not exist changes nothing.
TEST_F(IniFileTest, ChangesKeepTheRestInPlace) {
    const std::string before = "[A]\r\nx=1\r\n\r\n[option]\r\nfirst=a\r\nVISIBLE=1\r\nlast\r\n\r\n";
    IniFile ini = OpenWith(before);
    ini.WriteBool(u"Option", u"Visible", false);
    ini.WriteBool(u"Option", u"New", true);
    ini.WriteBool(u"B", u"y", true);
    ini.DeleteKey(u"A", u"x");
    ini.DeleteKey(u"A", u"missing");
    ini.DeleteKey(u"Missing", u"x");
    ini.UpdateFile();
    EXPECT_EQ(
        ReadFile(Path()),
        "[A]\r\n\r\n[option]\r\nfirst=a\r\nVISIBLE=0\r\nlast\r\nNew=1\r\n\r\n[B]\r\ny=1\r\n\r\n");
}

// DeleteKey removes every entry that matches in any letter case, not only the first one ReadBool
// would find; otherwise visible=1 would be read once the first copy is gone, which the fresh Open
// checks.
TEST_F(IniFileTest, DeleteKeyRemovesEveryCopySoNoneComesBack) {
    IniFile ini = OpenWith("[Option]\r\nVisible=1\r\nA=2\r\nvisible=1\r\n");
    ini.DeleteKey(u"Option", u"Visible");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[Option]\r\nA=2\r\n\r\n");
    EXPECT_FALSE(Open().ReadBool(u"Option", u"Visible", false));
}

// Constructing, writing and deleting without UpdateFile never touch the disk. Objects for a path
// in a missing folder and for a missing file create nothing. An existing file keeps both its bytes
// and its modification time, which is set back an hour so that any rewrite would show even within
// the clock's resolution.
TEST_F(IniFileTest, NothingIsWrittenUnlessAsked) {
    {
        IniFile ini(FromNativePath(dir_ / "Kakisora3/Kakisora3.ini"), Ascii);
        ini.WriteBool(u"Option", u"Visible", true);
        IniFile missing = Open();
        missing.WriteBool(u"Option", u"Visible", true);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));

    const std::string before = "; comment\r\n[Option]\r\nVisible = 1\r\n";
    WriteFile(Path(), before);
    const auto stamp = std::filesystem::last_write_time(Path()) - std::chrono::hours(1);
    std::filesystem::last_write_time(Path(), stamp);
    {
        IniFile ini = Open();
        ini.DeleteKey(u"Option", u"Visible");
    }
    EXPECT_EQ(ReadFile(Path()), before);
    EXPECT_EQ(std::filesystem::last_write_time(Path()), stamp);
}

// Reload replaces the text in memory with the file's current contents, so the next save builds on
// the other program's version. After the file is removed, Reload leaves an object with no entries
// instead of failing.
TEST_F(IniFileTest, ReloadTakesInWhatAnotherProgramWrote) {
    IniFile ini = OpenWith("[Option]\r\nVisible=1\r\n");
    WriteFile(Path(), "[Editor]\r\nFont=Mono\r\n\r\n[Option]\r\nWidth=80\r\n");
    ini.Reload();
    EXPECT_FALSE(ini.ReadBool(u"Option", u"Visible", false));
    ini.WriteBool(u"Option", u"Visible", true);
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(Path()),
              "[Editor]\r\nFont=Mono\r\n\r\n[Option]\r\nWidth=80\r\nVisible=1\r\n\r\n");

    std::filesystem::remove(Path());
    ini.Reload();
    EXPECT_FALSE(ini.ReadBool(u"Option", u"Visible", false));
}

// A folder where the file should be makes the constructor itself throw, with the path and the
// platform's error number for reading a folder.
TEST_F(IniFileTest, AFileThatCannotBeReadIsAnError) {
    std::filesystem::create_directory(Path());
    try {
        Open();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), Path());
        EXPECT_EQ(error.ErrorNumber(), FolderInItsPlace);
    }
}

// A save into a missing folder throws with the path and, on POSIX, the strerror text in what(),
// and it creates nothing in the parent folder.
TEST_F(IniFileTest, SavingIntoAMissingFolderFailsAndCreatesNothing) {
    const std::string path = dir_ / "Kakisora3/Kakisora3.ini";
    IniFile ini(FromNativePath(path), Ascii);
    ini.WriteBool(u"Option", u"Visible", true);
    try {
        ini.UpdateFile();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(error.ErrorNumber(), MissingFolder);
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
#ifndef _WIN32
        EXPECT_NE(std::string(error.what()).find(std::strerror(ENOENT)), std::string::npos);
#endif
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
    // The object keeps its contents, and the next save tries again.
    std::filesystem::create_directory(dir_ / "Kakisora3");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path), "[Option]\r\nVisible=1\r\n\r\n");
}

}  // namespace
