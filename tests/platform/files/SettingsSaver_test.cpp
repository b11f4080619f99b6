// The check box's saves made apart from the window: each change is made on the file as it is
// then, the outcomes come in the order the changes went, and a failure comes back as the error
// the save met, naming the file. Both ways a change travels: a thread of the saver's own, and on
// POSIX systems the save process, a message on a socket (a folder with a Japanese name tries its
// encoding).
#include "platform/files/SettingsSaver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#endif

#include "platform/os/OsServices.h"
#include "platform/text/AnsiCodePage.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

constexpr std::chrono::seconds Patience{20};
const std::string Ticked = "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";

KeyChange Click(const std::u16string& path, bool tick) {
    return {path, AnsiCharsetName(), SettingsFixture::Section, SettingsFixture::Key, tick};
}

// What went wrong with three clicks and a click on a file in a missing folder; empty when
// nothing did.
std::string ClickThrough(SettingsSaver& saver, const TempDir& dir) {
    const std::u16string folder = dir.Path16() + PathDelimiter + u"設定";
    std::filesystem::create_directory(std::filesystem::path(NativePath(folder)));
    const std::u16string file = folder + PathDelimiter + u"Kakisora3.ini";
    const std::u16string lost =
        dir.Path16() + PathDelimiter + u"missing" + PathDelimiter + u"a.ini";
    for (bool tick : {true, false, true}) saver.Send(Click(file, tick));
    saver.Send(Click(lost, true));
    for (int click = 0; click < 3; ++click) {
        const std::optional<SaveOutcome> outcome = saver.Take(Patience);
        if (!outcome) return "no outcome of click " + std::to_string(click);
        if (*outcome) return (*outcome)->what();
    }
    const std::optional<SaveOutcome> outcome = saver.Take(Patience);
    if (!outcome || !*outcome) return "the missing folder was no error";
    if (!(*outcome)->NotFound() || (*outcome)->Path() != NativePath(lost)) {
        return std::string("not the missing folder's error: ") + (*outcome)->what();
    }
    if (saver.Pending()) return "a change still pending";
    if (ReadFile(NativePath(file)) != Ticked) return "the file is not the last click's";
    return "";
}

TEST(SettingsSaver, ThreadSavesInOrderAndReportsTheError) {
    TempDir dir;
    SettingsSaver saver;
    EXPECT_EQ(ClickThrough(saver, dir), "");
}

#ifndef _WIN32
TEST(SettingsSaver, SaveProcessSavesInOrderAndReportsTheError) {
    TempDir dir;
    // The save process is started before any thread, so in a child of the test of its own.
    EXPECT_EQ(RunInChild([&] {
                  StartSaveProcess();
                  SettingsSaver saver;
                  const std::string failure = ClickThrough(saver, dir);
                  if (failure.empty()) return 0;
                  std::fprintf(stderr, "%s\n", failure.c_str());
                  return 1;
              }),
              0);
}

// The save process's id: the one child of the calling process.
pid_t SaveProcessId() {
    std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
    pid_t pid = -1;
    children >> pid;
    return pid;
}

// SIGKILL is waited out, so that the process is surely gone.
void Signal(pid_t process, int signal) {
    kill(process, signal);
    if (signal == SIGKILL) waitpid(process, nullptr, 0);
}

// A save process killed while idle, or signalled while it saves: the click is saved and reported
// as saved, and so is every later one. SIGTERM does not stop it; SIGKILL does, and a thread of
// the saver's own then makes the changes not yet answered.
TEST(SettingsSaver, ASaveProcessThatDiesLosesNoClick) {
    const struct {
        const char* name;
        int signal;
        bool whileSaving;
    } rows[] = {
        {"SIGKILL while idle", SIGKILL, false},
        {"SIGTERM while it saves", SIGTERM, true},
        {"SIGKILL while it saves", SIGKILL, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::u16string file = dir.Path16() + PathDelimiter + u"Kakisora3.ini";
        EXPECT_EQ(RunInChild([&] {
                      StartSaveProcess();
                      SettingsSaver saver;
                      const pid_t process = SaveProcessId();
                      std::string failure;
                      for (int click = 0; click < 3; ++click) {
                          if (click == 1 && !row.whileSaving) Signal(process, row.signal);
                          saver.Send(Click(file, click != 1));
                          if (click == 1 && row.whileSaving) Signal(process, row.signal);
                          const std::optional<SaveOutcome> outcome = saver.Take(Patience);
                          if (!outcome) failure += "no outcome; ";
                          if (outcome && *outcome)
                              failure += std::string((*outcome)->what()) + "; ";
                      }
                      if (ReadFile(NativePath(file)) != Ticked) failure += "not the last click";
                      if (failure.empty()) return 0;
                      std::fprintf(stderr, "%s\n", failure.c_str());
                      return 1;
                  }),
                  0);
        // A save killed part-way may leave its temporary file, which a save a minute later
        // removes (TempFile_posix.h).
        std::vector<std::string> entries = FolderEntries(dir.Path());
        if (row.signal == SIGKILL && row.whileSaving) {
            std::erase_if(entries,
                          [](const std::string& name) { return name.starts_with(".tmp-"); });
        }
        EXPECT_EQ(entries, std::vector<std::string>{"Kakisora3.ini"});
    }
}
#endif

}  // namespace
