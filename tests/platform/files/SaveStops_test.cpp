// A save asked to stop by a signal, and what earlier stopped saves left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/MemoryFolder.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
namespace fs = std::filesystem;

namespace {

constexpr int StopsPerSignal = 100;

// Saves the two texts in turn until a signal ends it; tells `ready` before the first save.
[[noreturn]] void SaveForever(const std::string& path, const std::string (&texts)[2], int ready) {
    (void)!write(ready, "r", 1);
    for (unsigned turn = 0;; ++turn) WriteFileAtomically(FromNativePath(path), texts[turn % 2]);
}

TEST(SaveStops, AStopSignalLetsTheSaveFinishAndLeavesNoTemporaryFile) {
    const MemoryFolder folder("mojitally-stop");
    const std::string path = folder.Path() + "/Kakisora3.ini";
    const std::string texts[2] = {SettingsFixture::LargeSettingsText(2000),
                                  SettingsFixture::LargeSettingsText(2001)};
    WriteFile(path, texts[0]);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delay(0, 3000);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        for (int stop = 0; stop < StopsPerSignal; ++stop) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            std::fflush(nullptr);
            const pid_t saver = fork();
            if (saver == 0) SaveForever(path, texts, ends[1]);
            char byte;
            close(ends[1]);
            ASSERT_EQ(read(ends[0], &byte, 1), 1);
            close(ends[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            kill(saver, signal);
            int status = 0;
            ASSERT_EQ(waitpid(saver, &status, 0), saver);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
            const std::string now = ReadFile(path);
            ASSERT_TRUE(now == texts[0] || now == texts[1]) << "stop " << stop;
            ASSERT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"Kakisora3.ini"})
                << "stop " << stop;
        }
    }
}

// Temporary files a killed save left are removed by the next save once they are a minute old;
// younger ones may be another copy's save going on, and other names are not the program's.
TEST(SaveStops, TheNextSaveRemovesOldTemporaryFilesOfItsOwnPattern) {
    TempDir dir;
    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } rows[] = {
        {".tmp-Kakisora3.ini-a1B2c3", 120, true},       {".tmp-Kakisora3.ini-d4E5f6", 5, false},
        {".tmp-Kakisora3.ini-a1B2c3.keep", 120, false}, {".tmp-Other.ini-a1B2c3", 120, false},
        {"Kakisora3.ini-a1B2c3", 120, false},
    };
    for (const auto& row : rows) {
        WriteFile(dir / row.name, "left over");
        const auto then = fs::file_time_type::clock::now() - std::chrono::seconds(row.ageSeconds);
        fs::last_write_time(dir / row.name, then);
    }
    WriteFileAtomically(FromNativePath(dir / "Kakisora3.ini"), "[Option]\r\n");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PathExists(dir / row.name), !row.removed);
    }
}

// The temporary name is cut to the folder's limit, as long as the target's name may be.
TEST(SaveStops, ATargetWithTheLongestNameSaves) {
    TempDir dir;
    const long limit = pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    const struct {
        const char* name;
        size_t length;
        bool throughLink;
    } rows[] = {
        {"a link to a name of 245 characters", 245, true},
        {"a name as long as the folder takes", static_cast<size_t>(limit), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string target = dir / (std::string(row.length - 4, 'n') + ".ini");
        const std::string path = row.throughLink ? dir / "Kakisora3.ini" : target;
        WriteFile(target, "old");
        if (row.throughLink) fs::create_symlink(target, path);
        WriteFileAtomically(FromNativePath(path), "[Option]\r\n");
        EXPECT_EQ(ReadFile(target), "[Option]\r\n");
        EXPECT_EQ(FolderEntries(dir.Path()).size(), row.throughLink ? 2u : 1u);
        fs::remove(path);
        fs::remove(target);
    }
}

}  // namespace
