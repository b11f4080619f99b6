// A writer that saves the settings over and over is killed at random moments; each time the
// file must hold exactly one of the two states the writer alternates between, whether the save
// renames a new file into place or writes into the file itself (which a second hard link asks
// for). MOJITALLY_KILLS raises the number of kills for scripts/soak.sh.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/ReadWhenDone.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/MemoryFolder.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
using std::chrono::microseconds;
using Clock = std::chrono::steady_clock;

namespace {

const int Kills = std::getenv("MOJITALLY_KILLS") ? std::atoi(std::getenv("MOJITALLY_KILLS")) : 300;

// Ticks and unticks the box, saving after each change, as a user clicking fast would.
void Toggle(IniFile& ini) {
    ini.WriteBool(SettingsFixture::Section, SettingsFixture::Key, true);
    ini.UpdateFile();
    ini.DeleteKey(SettingsFixture::Section, SettingsFixture::Key);
    ini.UpdateFile();
}

// Tells the parent through `ready` when it is about to write for the first time.
[[noreturn]] void WriteForever(const std::string& path, int ready) {
    IniFile ini(FromNativePath(path), "UTF-8");
    (void)!write(ready, "r", 1);
    for (;;) Toggle(ini);
}

// Starts a writer and returns once it is writing.
pid_t StartWriter(const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    std::fflush(nullptr);
    pid_t writer = fork();
    if (writer == 0) WriteForever(path, pipeEnds[1]);
    char byte;
    close(pipeEnds[1]);
    if (writer > 0 && read(pipeEnds[0], &byte, 1) != 1) writer = -1;
    close(pipeEnds[0]);
    return writer;
}

// Names in the folder other than the settings file and its second name; a killed writer may
// leave its temporary file.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with("Kakisora3.ini")) names.push_back(name);
    }
    return names;
}

class SettingsKillLoop : public testing::TestWithParam<bool> {};

TEST_P(SettingsKillLoop, AKilledWriterLeavesTheOldOrTheNewContents) {
    const bool inPlace = GetParam();
    const MemoryFolder folder("mojitally-kill");
    const std::string path = folder.Path() + "/Kakisora3.ini";
    WriteFile(path, SettingsFixture::LargeSettingsText(500));
    if (inPlace) {
        ASSERT_EQ(link(path.c_str(), (path + ".bak").c_str()), 0);
    }

    IniFile ini(FromNativePath(path), "UTF-8");
    const auto start = Clock::now();
    Toggle(ini);
    const auto toggleTime = std::chrono::duration_cast<microseconds>(Clock::now() - start);
    const std::string unticked = ReadFile(path);
    ini.WriteBool(SettingsFixture::Section, SettingsFixture::Key, true);
    ini.UpdateFile();
    const std::string ticked = ReadFile(path);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to three whole toggles, so that kills land before, in and between saves.
    std::uniform_int_distribution<long> delay(0, 3 * toggleTime.count());
    int seenTicked = 0, seenUnticked = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        pid_t writer = StartWriter(path);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped";

        const std::string now = ReadWhenDone(path);
        ASSERT_TRUE(now == ticked || now == unticked) << "kill " << kill << ": a mixed file";
        (now == ticked ? seenTicked : seenUnticked)++;
        EXPECT_EQ(IniFile(FromNativePath(path), "UTF-8")
                      .ReadBool(SettingsFixture::Section, SettingsFixture::Key, false),
                  now == ticked);
        // A killed writer leaves at most its one temporary file; a later save removes those a
        // minute old, as younger ones may belong to another copy's save going on.
        const auto leftovers = Leftovers(folder.Path());
        ASSERT_LE(leftovers.size(), static_cast<size_t>(kill + 1));
        for (const std::string& name : leftovers) {
            ASSERT_TRUE(name.starts_with(".tmp-Kakisora3.ini-")) << name;
        }
    }
    EXPECT_GT(seenTicked, 0);
    EXPECT_GT(seenUnticked, 0);
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, inPlace ? 2u : 1u);
    std::printf(
        "%s: %d writers killed (a toggle takes %ld us): 0 torn, %d left the box ticked, "
        "%d unticked, %zu temporary files left\n",
        inPlace ? "in place" : "by rename", Kills, long(toggleTime.count()), seenTicked,
        seenUnticked, Leftovers(folder.Path()).size());
}

INSTANTIATE_TEST_SUITE_P(Saves, SettingsKillLoop, testing::Values(false, true),
                         [](const auto& param) { return param.param ? "InPlace" : "ByRename"; });

}  // namespace
