// An editor that replaces the settings file by rename every 10 ms (sed -i bumping a counter of
// its own section) while two copies of the program click, each click a Change as the program's
// check box makes it. A save that takes the editor's write back shows as the editor's counter
// going backwards. None at all would take a rename on the condition of the file's contents, which
// no system has (see AtomicFile_posix.cpp): the check is that fewer than one in 10,000 of the
// editor's writes is taken back. A long run: scripts/soak.sh sets MOJITALLY_STORM_SECONDS; the
// tests skip it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <mojitally/FileError.h>
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
using Clock = std::chrono::steady_clock;

namespace {

// Reads its counter, counts a value below the one it last wrote, and writes the next one.
const char EditorScript[] = R"(
f=$1; last=0; back=0; writes=0
while [ ! -e "$f.stop" ]; do
  v=$(sed -n 's/^count=\([0-9]*\).*/\1/p' "$f")
  v=${v:-0}
  [ "$v" -lt "$last" ] && back=$((back+1))
  sed -i "s/^count=[0-9]*/count=$((v+1))/" "$f"
  last=$((v+1)); writes=$((writes+1))
  sleep 0.01
done
echo "$writes $back"
)";

struct Clicks {
    int saved = 0, reported = 0;
};

// One copy of the program clicking its own box every few milliseconds until `end`.
Clicks ClickUntil(const std::string& path, const std::u16string& key, Clock::time_point end) {
    Clicks clicks;
    IniFile ini(FromNativePath(path), "UTF-8");
    bool ticked = false;
    while (Clock::now() < end) {
        ticked = !ticked;
        try {
            ini.Change([&](IniFile& file) { file.WriteBool(u"Option", key, ticked); });
            ++clicks.saved;
        } catch (const FileError&) {
            ++clicks.reported;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return clicks;
}

// Runs ClickUntil in a child and gives the pipe its figures come back through.
int StartCopy(const std::string& path, const std::u16string& key, Clock::time_point end) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    std::fflush(nullptr);
    if (fork() == 0) {
        close(ends[0]);
        Clicks clicks = ClickUntil(path, key, end);
        (void)!write(ends[1], &clicks, sizeof clicks);
        _exit(0);
    }
    close(ends[1]);
    return ends[0];
}

TEST(EditorStorm, TheEditorsCounterNeverGoesBackwards) {
    const char* seconds = std::getenv("MOJITALLY_STORM_SECONDS");
    if (!seconds) GTEST_SKIP() << "a long run: scripts/soak.sh";
    TempDir dir;
    const std::string path = dir / "Kakisora3.ini";
    WriteFile(path, "[Editor]\r\ncount=0\r\n\r\n[Option]\r\n\r\n");
    WriteFile(dir / "editor.sh", EditorScript);
    const std::string command = "bash '" + dir / "editor.sh" + "' '" + path + "'";
    FILE* editor = popen(command.c_str(), "r");
    ASSERT_NE(editor, nullptr);
    const auto end = Clock::now() + std::chrono::seconds(std::atoi(seconds));
    const int copies[2] = {StartCopy(path, u"CopyA", end), StartCopy(path, u"CopyB", end)};
    Clicks total;
    for (int copy : copies) {
        Clicks clicks;
        ASSERT_EQ(read(copy, &clicks, sizeof clicks), static_cast<ssize_t>(sizeof clicks));
        close(copy);
        wait(nullptr);
        total.saved += clicks.saved;
        total.reported += clicks.reported;
    }
    WriteFile(path + ".stop", "");
    int writes = 0, backwards = -1;
    ASSERT_EQ(fscanf(editor, "%d %d", &writes, &backwards), 2);
    pclose(editor);
    std::printf(
        "editor storm (%s s): %d editor writes, %d backwards steps; %d clicks saved, %d reported "
        "as changed meanwhile\n",
        seconds, writes, backwards, total.saved, total.reported);
    EXPECT_LT(backwards * 10000, writes);
}

}  // namespace
