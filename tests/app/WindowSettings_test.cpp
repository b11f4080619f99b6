/*
 * Clicks the real form's check box through a RecordingHost and reads the settings file
 * Kakisora3/Kakisora3.ini in a temporary home. A click rewrites only the one key in [Option] and
 * keeps other sections, entries, encodings and undecodable bytes. It uses the file as it is at the
 * click, so writes by others made after opening survive. If writing fails, because of a missing
 * folder, a read-only file or a path that became a directory, the click adds an error to the
 * host's list while the box still toggles and the file stays as it was. Open rebuilds host and
 * form for each row; Click presses and releases inside the box.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "app/Form_MojitallyMain.h"
#include "platform/os/SystemPrimitives.h"
#include "tests/gui/core/RecordingHost.h"
#include "tests/support/OnWindows.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::Form_MojitallyMain::TFormMojitallyMain;
using mojitally::Gui::PointerAction;
using mojitally::TestSupport::ReadFile;
using mojitally::TestSupport::WriteFile;

// The key matches without regard to letter case, as the last row of the rewrite test shows.
const std::string Key = "InputCharCountOneDayMessageDialogVisible";

using mojitally::TestSupport::OnWindows;
using mojitally::TestSupport::WindowsPathNotFound;

// Writes the FE FF byte-order mark, then each UTF-16 unit as its high byte followed by its low
// byte. For example, u"A" (0x0041) gives FE FF 00 41.
std::string Utf16Be(std::u16string_view text) {
    std::string bytes = "\xFE\xFF";
    for (char16_t unit : text) {
        bytes += char(unit >> 8);
        bytes += char(unit & 0xFF);
    }
    return bytes;
}

// The real window in a home of its own, its check box clicked through the pointer.
class WindowSettings : public testing::Test {
  protected:
    // The folder exists before every test, and tests that need it missing remove it themselves.
    WindowSettings() { std::filesystem::create_directories(folder); }

    // The form is dropped before its host is replaced, because the form was built on that host.
    void Open() {
        form.reset();
        host.emplace();
        form.emplace(*host);
        // What the clicks ask, without the opening of the animation.
        host->Log.clear();
    }
    // The press and the release both land at (100, 400), inside the check box, which makes exactly
    // one toggle.
    void Click() {
        host->Route({PointerAction::Press, Gui::MouseButton::Primary, 100, 400});
        host->Route({PointerAction::Release, Gui::MouseButton::Primary, 100, 400});
    }

    TestSupport::TempHome home;
    const std::string folder = home.Dir() / "Kakisora3";
    const std::string file = folder + "/Kakisora3.ini";
    // As the errors name it.
    const std::string nativeFile = std::filesystem::path(file).make_preferred().string();
    std::optional<TestSupport::RecordingHost> host;
    std::optional<TFormMojitallyMain> form;
};

TEST_F(WindowSettings, TwoClicksRewriteTheFileKeepingEverythingElse) {
    struct Row {
        const char* name;
        std::optional<std::string> before;
        std::string afterFirst;
        std::string afterSecond;
    };
    // Ticking with no file writes a new [Option] section holding the key. Unticking removes the
    // key's line but keeps the section header and its blank line.
    const std::string ticked = "[Option]\r\n" + Key + "=1\r\n\r\n";
    const std::string others = "[Editor]\r\nFont=MS Gothic\r\nBareLine\r\n\r\n";
    const Row rows[] = {
        {"no file", std::nullopt, ticked, "[Option]\r\n\r\n"},
        {"other sections and entries around the key",
         others + "[Option]\r\nWrap=80\r\n\r\n[Last]\r\n\r\n",
         others + "[Option]\r\nWrap=80\r\n" + Key + "=1\r\n\r\n[Last]\r\n\r\n",
         others + "[Option]\r\nWrap=80\r\n\r\n[Last]\r\n\r\n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[編集]\r\n名前=値\r\n\r\n",
         "\xEF\xBB\xBF[編集]\r\n名前=値\r\n\r\n" + ticked,
         "\xEF\xBB\xBF[編集]\r\n名前=値\r\n\r\n[Option]\r\n\r\n"},
        {"UTF-16 big-endian with a byte-order mark", Utf16Be(u"[Option]\r\n名=値\r\n\r\n"),
         Utf16Be(u"[Option]\r\n名=値\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n"),
         Utf16Be(u"[Option]\r\n名=値\r\n\r\n")},
        {"bytes that do not decode", "[Option]\r\nBytes=\xFF\x80\xFE\r\n\r\n",
         "[Option]\r\nBytes=\xFF\x80\xFE\r\n" + Key + "=1\r\n\r\n",
         "[Option]\r\nBytes=\xFF\x80\xFE\r\n\r\n"},
        {"the key in other letter case",
         "[option]\r\ninputcharcountonedaymessagedialogvisible=0\r\n\r\n",
         "[option]\r\ninputcharcountonedaymessagedialogvisible=1\r\n\r\n", "[option]\r\n\r\n"},
    };
    // The file is removed first, so each row starts from its own content or from none.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(file);
        if (row.before) WriteFile(file, *row.before);
        Open();
        Click();
        EXPECT_TRUE(form->Checked);
        EXPECT_EQ(ReadFile(file), row.afterFirst);
        Click();
        EXPECT_FALSE(form->Checked);
        EXPECT_EQ(ReadFile(file), row.afterSecond);
        // The log is the same whatever the file held; only the first click asks for focus.
        EXPECT_EQ(host->Log, "invalidate;focus 1;state 1;invalidate;state 1;");
    }
}

TEST_F(WindowSettings, AClickKeepsWhatAnotherProgramWroteMeanwhile) {
    WriteFile(file, "[Option]\r\n\r\n");
    Open();
    // This write happens after Open, so it tests that the click uses the file as it is now and
    // does not overwrite it with the copy from opening.
    WriteFile(file, "[Option]\r\nWrap=72\r\n\r\n[Recent]\r\nFile1=a.txt\r\n\r\n");
    Click();
    EXPECT_EQ(ReadFile(file),
              "[Option]\r\nWrap=72\r\n" + Key + "=1\r\n\r\n[Recent]\r\nFile1=a.txt\r\n\r\n");
}

TEST_F(WindowSettings, ClosingWithoutAClickLeavesTheFileAsItWas) {
    // LF line endings, a comment, a repeated section and a bare line all survive, because a hover
    // move alone writes nothing.
    const std::string before = "; kept\n\n[Option]\n" + Key + "=1\n[Option]\nx\n";
    WriteFile(file, before);
    Open();
    host->Route({PointerAction::Move, Gui::MouseButton::Primary, 450, 400});
    form->Destroy();
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(WindowSettings, MissingFolderIsReportedAndNothingCreated) {
    std::filesystem::remove(folder);
    Open();
    Click();
    EXPECT_TRUE(form->Checked) << "the box keeps its new state";
    Click();
    EXPECT_FALSE(form->Checked);
    // Each click logs an error before its other requests, and no folder is created in the home.
    EXPECT_EQ(host->Log, "invalidate;error;focus 1;state 1;invalidate;error;state 1;");
    ASSERT_EQ(host->Errors.size(), 2u);
    EXPECT_NE(host->Errors[0].find(nativeFile), std::string::npos) << host->Errors[0];
    // The reason as the system words it here, in the language it speaks.
    const int missing = OnWindows ? WindowsPathNotFound : ENOENT;
    EXPECT_NE(host->Errors[0].find(Platform::detail::SystemErrorText(missing)), std::string::npos)
        << host->Errors[0];
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));

    // Once the folder exists, the third click ticks the box again and writes a fresh file.
    std::filesystem::create_directories(folder);
    Click();
    EXPECT_EQ(ReadFile(file), "[Option]\r\n" + Key + "=1\r\n\r\n") << "the next click writes";
}

TEST_F(WindowSettings, ReadOnlyFileIsReportedAndKept) {
    const std::string before = "[Option]\r\nWrap=72\r\n\r\n";
    WriteFile(file, before);
    // Leaving only owner_read makes the file unwritable, so the click must report the failure and
    // keep the old content.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    Open();
    Click();
    EXPECT_TRUE(form->Checked);
    ASSERT_EQ(host->Errors.size(), 1u);
    EXPECT_NE(host->Errors[0].find(nativeFile), std::string::npos) << host->Errors[0];
    EXPECT_EQ(ReadFile(file), before);
    // Windows keeps the file's read-only attribute, which reads as read-only for everyone.
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              OnWindows ? owner_read | group_read | others_read : owner_read);
}

// A file that cannot be read any more is not overwritten with a copy that may be stale.
TEST_F(WindowSettings, UnreadableFileIsReportedAndLeftAlone) {
    WriteFile(file, "[Option]\r\n\r\n");
    Open();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file + "/inside");
    Click();
    EXPECT_TRUE(form->Checked);
    ASSERT_EQ(host->Errors.size(), 1u);
    EXPECT_NE(host->Errors[0].find(nativeFile), std::string::npos) << host->Errors[0];
    EXPECT_TRUE(std::filesystem::is_directory(file + "/inside"));
}

}  // namespace
