/*
 * Tests the icon font name chosen for each answer of the Windows 11 test, and the splitting of
 * paths into file name and title under Windows and POSIX rules. It also checks that AppName is the
 * running test program's title. Calls without rules must match HostPathRules.
 */
#include <gtest/gtest.h>

#include <mojitally/All_File.h>
#include "tests/support/QuickProgram.h"

using namespace mojitally;

using namespace mojitally::All_File;

namespace {

TEST(All_File, IconFontFollowsTheWindows11Test) {
    EXPECT_EQ(All_File::IconFontNameFor(true), u"Segoe Fluent Icons");
    EXPECT_EQ(All_File::IconFontNameFor(false), u"Segoe MDL2 Assets");
}

struct PathRow {
    const char* name;
    std::u16string path;
    std::u16string windowsName, windowsTitle;
    std::u16string posixName, posixTitle;
};

// Windows rules split at a backslash or a drive colon but not at "/", and POSIX rules split only
// at "/". So "C:\a/b\c/d.e" gives "c/d.e" under Windows and "d.e" under POSIX. The title drops
// everything from the last dot, even a dot in a folder the rules do not split at, so "/x.y/file"
// has the Windows title "/x". ".profile" has an empty title.
TEST(FileNameOf, SplitsByTheRulesOfEachSystem) {
    const PathRow rows[] = {
        {"drive and folders", u"C:\\a\\b.txt", u"b.txt", u"b", u"C:\\a\\b.txt", u"C:\\a\\b"},
        {"drive-relative", u"C:b.txt", u"b.txt", u"b", u"C:b.txt", u"C:b"},
        {"trailing backslash", u"C:\\a\\", u"", u"", u"C:\\a\\", u"C:\\a\\"},
        {"forward slashes", u"a/b.txt", u"a/b.txt", u"a/b", u"b.txt", u"b"},
        {"trailing slash", u"/usr/lib/", u"/usr/lib/", u"/usr/lib/", u"", u""},
        {"dot in a folder", u"C:\\x.y\\file", u"file", u"file", u"C:\\x.y\\file", u"C:\\x"},
        {"dot in a posix folder", u"/x.y/file", u"/x.y/file", u"/x", u"file", u"file"},
        {"two extensions", u"archive.tar.gz", u"archive.tar.gz", u"archive.tar", u"archive.tar.gz",
         u"archive.tar"},
        {"no dot", u"Makefile", u"Makefile", u"Makefile", u"Makefile", u"Makefile"},
        {"leading dot only", u".profile", u".profile", u"", u".profile", u""},
        {"trailing dot", u"name.", u"name.", u"name", u"name.", u"name"},
        {"empty", u"", u"", u"", u"", u""},
        {"mixed separators", u"C:\\a/b\\c/d.e", u"c/d.e", u"c/d", u"d.e", u"d"},
    };
    for (const PathRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FileNameOf(r.path, PathRules::Windows), r.windowsName);
        EXPECT_EQ(FileTitleOf(r.path, PathRules::Windows), r.windowsTitle);
        EXPECT_EQ(FileNameOf(r.path, PathRules::Posix), r.posixName);
        EXPECT_EQ(FileTitleOf(r.path, PathRules::Posix), r.posixTitle);
        EXPECT_EQ(FileNameOf(r.path), FileNameOf(r.path, HostPathRules));
        EXPECT_EQ(FileTitleOf(r.path), FileTitleOf(r.path, HostPathRules));
    }
}

TEST(AppName, IsTheRunningProgramsFileTitle) {
    EXPECT_EQ(AppName(), TestSupport::kQuickProgram16);
}

}  // namespace
