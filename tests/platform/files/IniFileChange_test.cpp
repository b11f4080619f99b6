// A click changes the settings file as it is at that moment. Another program that writes the
// file while the click is saving it, after the click read it and before the new file takes its
// place, is played here by the change itself, which runs exactly in that span.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <mojitally/FileError.h>
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using mojitally::TestSupport::ReadFile;
using mojitally::TestSupport::WriteFile;

namespace {

const std::string Ascii = "ANSI_X3.4-1968";
const std::string Editors = "[Editor]\r\nFont=Mono\r\n\r\n[Option]\r\nWidth=80\r\n\r\n";

// What the editor leaves in the file: its contents, or no file at all.
using Version = std::optional<std::string>;

struct Race {
    const char* name;
    Version before;
    // What the editor writes during each attempt of the click, one entry an attempt.
    std::vector<Version> editor;
    Version after;
    int attempts;
    bool fails;
};

const Race Races[] = {
    {"no editor", "[Option]\r\n", {}, "[Option]\r\nVisible=1\r\n\r\n", 1, false},
    {"the editor rewrites the file once",
     "[Option]\r\n",
     {Editors},
     "[Editor]\r\nFont=Mono\r\n\r\n[Option]\r\nWidth=80\r\nVisible=1\r\n\r\n",
     2,
     false},
    {"the editor writes the same bytes again",
     "[Option]\r\n",
     {"[Option]\r\n"},
     "[Option]\r\nVisible=1\r\n\r\n",
     1,
     false},
    {"the editor creates the file",
     std::nullopt,
     {Editors},
     "[Editor]\r\nFont=Mono\r\n\r\n[Option]\r\nWidth=80\r\nVisible=1\r\n\r\n",
     2,
     false},
    {"the editor removes the file",
     Editors,
     {std::nullopt},
     "[Option]\r\nVisible=1\r\n\r\n",
     2,
     false},
    {"the editor keeps rewriting the file",
     "[Option]\r\n",
     {"[A]\r\n", "[B]\r\n", "[C]\r\n", "[D]\r\n", "[E]\r\n"},
     "[E]\r\n",
     5,
     true},
};

TEST(IniFileChange, AnEditorsWriteDuringTheSaveIsKeptOrTheSaveFails) {
    for (const Race& race : Races) {
        SCOPED_TRACE(race.name);
        TestSupport::TempDir dir;
        const std::string path = dir / "Kakisora3.ini";
        auto put = [&](const Version& version) {
            if (version) {
                WriteFile(path, *version);
            } else {
                std::filesystem::remove(path);
            }
        };
        put(race.before);
        IniFile ini(FromNativePath(path), Ascii);
        int attempts = 0;
        auto tick = [&](IniFile& file) {
            file.WriteBool(u"Option", u"Visible", true);
            if (attempts < static_cast<int>(race.editor.size())) put(race.editor[attempts]);
            ++attempts;
        };
        try {
            ini.Change(tick);
            EXPECT_FALSE(race.fails) << "no error";
        } catch (const FileError& error) {
            EXPECT_TRUE(race.fails) << error.what();
            EXPECT_EQ(error.Path(), path);
            EXPECT_EQ(error.ErrorNumber(), 0);
            EXPECT_NE(std::string(error.what()).find("another program changed it"),
                      std::string::npos)
                << error.what();
            EXPECT_NE(error.Message(Language::Japanese).find(u"別のプログラムが変更"),
                      std::u16string::npos);
        }
        EXPECT_EQ(attempts, race.attempts);
        EXPECT_EQ(TestSupport::PathExists(path) ? Version(ReadFile(path)) : std::nullopt,
                  race.after);
        EXPECT_TRUE(ini.ReadBool(u"Option", u"Visible", false)) << "the change stays in memory";
        // Nothing of the abandoned saves is left behind.
        EXPECT_EQ(TestSupport::FolderEntries(dir.Path()).size(), race.after ? 1u : 0u);
    }
}

TEST(IniFileChange, UpdateFileDoesNotOverwriteWhatAnotherProgramWrote) {
    TestSupport::TempDir dir;
    const std::string path = dir / "Kakisora3.ini";
    WriteFile(path, "[Option]\r\n");
    IniFile ini(FromNativePath(path), Ascii);
    ini.WriteBool(u"Option", u"Visible", true);
    ini.UpdateFile();
    WriteFile(path, Editors);
    ini.DeleteKey(u"Option", u"Visible");
    EXPECT_THROW(ini.UpdateFile(), FileError);
    EXPECT_EQ(ReadFile(path), Editors);
    ini.Reload();
    ini.WriteBool(u"Option", u"Visible", true);
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path),
              "[Editor]\r\nFont=Mono\r\n\r\n[Option]\r\nWidth=80\r\nVisible=1\r\n\r\n");
}

}  // namespace
