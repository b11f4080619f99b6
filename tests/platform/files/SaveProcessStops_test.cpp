// A logout signals the whole process group, the program and its save process alike. On a slow
// network folder a save takes seconds, reading the file included: the change on the way, and
// the one queued behind it, must still reach the file, and every process must end. The folder
// is the tests' own FUSE file system, which delays every call.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files/SettingsSaver.h"
#include "platform/os/OsServices.h"
#include "platform/text/AnsiCodePage.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/FuseMount.h"
#include "tests/support/TempDir.h"

using namespace mojitally;
using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const std::string Ticked = "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
const std::string Unticked = "[Option]\r\n\r\n";
constexpr int CallDelayMs = 20;

KeyChange Click(const std::string& path, bool tick) {
    return {FromNativePath(path), AnsiCharsetName(), SettingsFixture::Section, SettingsFixture::Key,
            tick};
}

// A program of a process group of its own, with its save process: it sends the clicks, tells
// the test through `sent`, and waits for the signal.
pid_t StartProgram(const std::string& path, const std::vector<bool>& clicks, int sent) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setpgid(0, 0);
    StartSaveProcess();
    SettingsSaver saver;
    for (bool tick : clicks) saver.Send(Click(path, tick));
    (void)!write(sent, "s", 1);
    for (;;) pause();
}

// Whether a process of the group is still running (a zombie has ended).
bool GroupRuns(pid_t group) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid pgrp ...: the name may hold anything but ends at the last ')'.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        char state = 0;
        pid_t parent = 0, processGroup = 0;
        fields >> state >> parent >> processGroup;
        if (processGroup == group && state != 'Z') return true;
    }
    return false;
}

TEST(SaveProcessStops, ALogoutKeepsTheChangesOnTheWayAndEveryProcessEnds) {
    const struct {
        const char* name;
        int signal;
        std::chrono::milliseconds after;
        std::vector<bool> clicks;
    } rows[] = {
        {"SIGHUP as the tick is sent", SIGHUP, 0ms, {true}},
        {"SIGHUP 0.3 s into the tick's save", SIGHUP, 300ms, {true}},
        {"SIGTERM 0.3 s in, an untick queued", SIGTERM, 300ms, {true, false}},
        {"SIGINT 0.8 s in, an untick queued", SIGINT, 800ms, {true, false}},
        {"SIGTERM 1.5 s in, an untick queued", SIGTERM, 1500ms, {true, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir data, mounted;
        FuseMount mount(FaultFsCommand(data.Path(), mounted.Path(), CallDelayMs), mounted.Path());
        if (!mount.Failure().empty()) GTEST_SKIP() << mount.Failure();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const auto start = Clock::now();
        const pid_t program = StartProgram(mounted / "Kakisora3.ini", row.clicks, ends[1]);
        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        close(ends[0]);
        close(ends[1]);
        std::this_thread::sleep_for(row.after);
        kill(-program, row.signal);
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal);

        const std::string expected = row.clicks.back() ? Ticked : Unticked;
        while (GroupRuns(program) && Clock::now() - start < 30s) {
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_FALSE(GroupRuns(program)) << "the save process did not end";
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        std::printf("%s: saved and ended %lld ms after the clicks\n", row.name,
                    static_cast<long long>(took.count()));
        EXPECT_EQ(FolderEntries(data.Path()), std::vector<std::string>{"Kakisora3.ini"});
        EXPECT_EQ(ReadFile(data / "Kakisora3.ini"), expected);
    }
}

}  // namespace
