// Long runs of the real program against its settings file, with figures printed: kills around
// a save, and two copies clicking in turn on one file. Run by scripts/soak.sh, not by the tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "tests/app/XServer.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::ReadFile;
using mojitally::TestSupport::XServer;

// A figure of the run, which the environment may lower for a quick look.
int Figure(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

const int Kills = Figure("MOJITALLY_SOAK_KILLS", 1000);
const int TurnsSeconds = Figure("MOJITALLY_SOAK_SECONDS", 60);

// The two states the file may be in: the editor's entries, with or without the key.
struct Settings {
    Settings() {
        std::filesystem::create_directories(folder);
        TestSupport::WriteFile(file, unticked);
    }
    std::string Now() const { return ReadFile(file); }
    bool Whole(const std::string& text) const { return text == ticked || text == unticked; }
    // What a folder holds besides the file: temporary files of killed saves.
    size_t Leftovers() const { return TestSupport::FolderEntries(folder).size() - 1; }

    TestSupport::TempDir home;
    const std::string folder = home / "Kakisora3";
    const std::string file = folder + "/Kakisora3.ini";
    const std::string unticked = SettingsFixture::LargeSettingsText(500);
    const std::string ticked = unticked.substr(0, unticked.size() - 2) +
                               "InputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
};

// The real program on an X server, its window found and its check box within reach.
class Program {
  public:
    Program(const XServer& x, const Settings& settings) : x_(x) {
        QProcessEnvironment environment = x.Environment();
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(settings.home.Path()));
        environment.insert("MOJITALLY_NO_ERROR_DIALOG", "1");
        process_.setProcessEnvironment(environment);
        process_.start(MOJITALLY_PROGRAM, {"12345"});
        if (!process_.waitForStarted()) return;
        // A search fails outright when a window it lists is destroyed meanwhile.
        QElapsedTimer waited;
        waited.start();
        while (window_ == 0 && waited.elapsed() < 20000 && process_.state() == QProcess::Running) {
            window_ = x.WaitForWindow("FormMain");
        }
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished();
    }
    bool Shown() const { return window_ != 0; }
    std::string Errors() { return process_.readAllStandardError().toStdString(); }
    // Starts xdotool on the check box with `commands` after the move, and returns it running.
    std::unique_ptr<QProcess> Pointer(int x, const QStringList& commands) const {
        auto tool = std::make_unique<QProcess>();
        tool->setProcessEnvironment(x_.Environment());
        tool->start("xdotool", QStringList{"mousemove", "--window", QString::number(window_),
                                           QString::number(x), "400"} +
                                   commands);
        tool->waitForStarted();
        return tool;
    }
    // Kills the program and waits until its window is gone from the server.
    void Kill() {
        process_.kill();
        process_.waitForFinished();
        QElapsedTimer waited;
        waited.start();
        while (x_.HasWindow("FormMain") && waited.elapsed() < 5000) QThread::msleep(5);
    }

  private:
    const XServer& x_;
    QProcess process_;
    qulonglong window_ = 0;
};

TEST(ProgramSoak, KillsAroundSavesLeaveTheOldOrTheNewFile) {
    XServer x;
    Settings settings;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 150);
    int ticked = 0, duringSave = 0;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 0; kill < Kills; ++kill) {
        const size_t leftoversBefore = settings.Leftovers();
        Program program(x, settings);
        ASSERT_TRUE(program.Shown()) << "kill " << kill << ": " << program.Errors();
        // Clicks as fast as xdotool makes them; every second press is part of a double click.
        auto clicks = program.Pointer(100, {"click", "--repeat", "100000", "--delay", "1", "1"});
        QThread::msleep(delay(random));
        program.Kill();
        clicks->kill();
        clicks->waitForFinished();
        const std::string now = settings.Now();
        ASSERT_TRUE(settings.Whole(now)) << "kill " << kill << ": a torn or lost file";
        ticked += now == settings.ticked;
        duringSave += settings.Leftovers() > leftoversBefore;
    }
    std::printf(
        "soak: %d SIGKILLs of the program while it clicked and saved (%.0f s): %d inside a save "
        "(its temporary file there at the kill, the save process going on), 0 torn or lost "
        "files, %d left the box ticked, %d unticked\n",
        Kills, double(clock.elapsed()) / 1000.0, duringSave, ticked, Kills - ticked);
}

// Each copy keeps its own tick; a click writes that tick over whatever the other wrote.
TEST(ProgramSoak, TwoCopiesClickingInTurnOnOneFile) {
    XServer xA, xB;
    Settings settings;
    Program a(xA, settings), b(xB, settings);
    ASSERT_TRUE(a.Shown() && b.Shown());
    bool checked[2] = {false, false};
    Program* programs[2] = {&a, &b};
    int clicks = 0;
    QElapsedTimer clock, waited;
    clock.start();
    qint64 longestWait = 0;
    while (clock.elapsed() < qint64{TurnsSeconds} * 1000) {
        const int turn = clicks % 2;
        // Two clicks of one copy stand apart on the screen, so they never make a double click.
        programs[turn]->Pointer(clicks % 4 < 2 ? 70 : 200, {"click", "1"})->waitForFinished();
        checked[turn] = !checked[turn];
        ++clicks;
        const std::string& expected = checked[turn] ? settings.ticked : settings.unticked;
        waited.start();
        while (settings.Now() != expected) {
            ASSERT_TRUE(settings.Whole(settings.Now())) << "click " << clicks << ": a torn file";
            ASSERT_LT(waited.elapsed(), 5000) << "click " << clicks << " was not written";
            QThread::msleep(2);
        }
        longestWait = std::max(longestWait, waited.elapsed());
    }
    EXPECT_EQ(settings.Leftovers(), 0u);
    EXPECT_EQ(settings.Now(), checked[(clicks - 1) % 2] ? settings.ticked : settings.unticked)
        << "the file is not what the last click wrote";
    std::printf(
        "soak: two copies clicked in turn for %d s: %d clicks, each written within %lld ms, 0 "
        "torn or lost files, the file at the end is what the last click wrote\n",
        TurnsSeconds, clicks, static_cast<long long>(longestWait));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
