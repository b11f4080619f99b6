// The settings folder on a file system that stops answering in the middle of a click's save, as
// a network server that stalls does: the window does not wait for it long, "閉じる" still ends
// the program, and once the file system answers again the save finishes with nothing left
// behind. The file system is the tests' own (tests/support/FaultFs.cpp), stopped and resumed by
// its id.
#include <cstdio>
#include <filesystem>

#include "tests/app/ProgramFixture.h"
#include "tests/support/FuseMount.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Eventually;

const std::string Ticked = "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
const std::string Unticked = "[Option]\r\n\r\n";

class ProgramStalledSave : public TestSupport::Program {};

TEST_F(ProgramStalledSave, CloseEndsTheProgramAndTheSaveFinishesLater) {
    TestSupport::TempDir data;
    TestSupport::WriteFile(data / "Kakisora3.ini", Ticked);
    std::filesystem::create_directory(home / "Kakisora3");
    TestSupport::FuseMount mount(TestSupport::FaultFsCommand(data.Path(), home / "Kakisora3", 0),
                                 home / "Kakisora3");
    if (!mount.Failure().empty()) GTEST_SKIP() << mount.Failure();

    Start({"12345"}, false);
    const QString window = QString::number(x.WaitForWindow("FormMain"));
    ASSERT_NE(window, "0") << program.readAllStandardError().toStdString();
    mount.Stall();
    // The check box, then "閉じる".
    x.Run("xdotool", {"mousemove", "--window", window, "100", "400", "click", "1", "mousemove",
                      "--window", window, "460", "400", "click", "1"});
    QElapsedTimer closing;
    closing.start();
    ASSERT_TRUE(program.waitForFinished(10000)) << "the program waits for the server";
    EXPECT_LT(closing.elapsed(), 5000) << "from the press of 閉じる to the end of the process";
    std::printf("stalled save: the program ended %lld ms after the clicks\n", closing.elapsed());
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(TestSupport::ReadFile(data / "Kakisora3.ini"), Ticked);

    mount.Resume();
    EXPECT_TRUE(Eventually(
        [&] {
            return TestSupport::ReadFile(data / "Kakisora3.ini") == Unticked &&
                   TestSupport::FolderEntries(data.Path()) ==
                       std::vector<std::string>{"Kakisora3.ini"};
        },
        10000))
        << TestSupport::ReadFile(data / "Kakisora3.ini");
}

// The window shows however long the file takes: unticked, as for a missing file, until the file
// answers. A click then ticks it and saves into the file as it is once it answers, keeping what
// the file holds; SIGTERM ends the program at once, and the save still goes in.
TEST_F(ProgramStalledSave, TheWindowShowsAndEndsWhileTheFileDoesNotAnswer) {
    const std::string other = "[Option]\r\nOther=1\r\n\r\n";
    TestSupport::TempDir data;
    TestSupport::WriteFile(data / "Kakisora3.ini", other);
    std::filesystem::create_directory(home / "Kakisora3");
    TestSupport::FuseMount mount(TestSupport::FaultFsCommand(data.Path(), home / "Kakisora3", 0),
                                 home / "Kakisora3");
    if (!mount.Failure().empty()) GTEST_SKIP() << mount.Failure();
    mount.Stall();

    QElapsedTimer started;
    started.start();
    Start({"12345"}, false);
    ASSERT_TRUE(Eventually([&] { return x.HasWindow("FormMain"); }, 5000))
        << "no window within 5 s: " << program.readAllStandardError().toStdString();
    std::printf("stalled settings folder: the window showed %lld ms after the start\n",
                started.elapsed());
    const QString window = QString::number(x.WaitForWindow("FormMain"));
    x.Run("xdotool", {"mousemove", "--window", window, "100", "400", "click", "1"});
    QThread::msleep(500);
    QElapsedTimer ending;
    ending.start();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000)) << "SIGTERM did not end the program within 5 s";
    std::printf("stalled settings folder: SIGTERM ended the program in %lld ms\n",
                ending.elapsed());
    EXPECT_EQ(TestSupport::ReadFile(data / "Kakisora3.ini"), other);

    mount.Resume();
    const std::string clicked =
        "[Option]\r\nOther=1\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
    EXPECT_TRUE(Eventually(
        [&] {
            return TestSupport::ReadFile(data / "Kakisora3.ini") == clicked &&
                   TestSupport::FolderEntries(data.Path()) ==
                       std::vector<std::string>{"Kakisora3.ini"};
        },
        10000))
        << TestSupport::ReadFile(data / "Kakisora3.ini");
}

}  // namespace
