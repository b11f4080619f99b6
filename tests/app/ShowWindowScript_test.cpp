/*
 * Runs scripts/show-window.sh under bash with a program, the count 12345 and a screenshot path in
 * a temporary home, and checks its outcome. It should show the window on Xvfb when there is no
 * display and save a 570 by 460 screenshot. It should report a program that never shows a window
 * and end that program, and report a program that exits early with its status. In a Wayland
 * session without X11 it should run the program directly. The fixture kills a script still running
 * at teardown.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QImage>

#include "tests/app/ProgramFixture.h"
#include "tests/app/Weston.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Eventually;
using mojitally::TestSupport::TempDir;
using mojitally::TestSupport::Weston;

// scripts/show-window.sh, which scripts/run.sh runs once the program is built.
class ShowWindowScript : public testing::Test {
  protected:
    ~ShowWindowScript() override {
        if (script.state() != QProcess::NotRunning) {
            script.kill();
            script.waitForFinished();
        }
    }

    void Start(const QProcessEnvironment& environment, const QString& program) {
        QProcessEnvironment all = TestSupport::ProgramEnvironment(environment);
        // Settings the program might write go into the temporary home instead of the user's own
        // folder.
        all.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path()));
        script.setProcessEnvironment(all);
        script.start("bash", {MOJITALLY_SOURCE_DIR "/scripts/show-window.sh", program, "12345",
                              QString::fromStdString(home / "screenshot.png")});
        ASSERT_TRUE(script.waitForStarted());
    }

    // The session of a machine without a display.
    static QProcessEnvironment NoDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        return environment;
    }

    TempDir home;
    QProcess script;
};

TEST_F(ShowWindowScript, WithoutADisplayShowsTheWindowOnXvfbAndSavesAScreenshot) {
    Start(NoDisplay(), MOJITALLY_PROGRAM);
    ASSERT_TRUE(script.waitForFinished(60000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_TRUE(script.readAllStandardOutput().contains("screenshot"));
    EXPECT_EQ(QImage(QString::fromStdString(home / "screenshot.png")).size(), QSize(570, 460));
}

TEST_F(ShowWindowScript, AWindowThatNeverComesIsReportedAndItsProgramEnded) {
    const std::string pidFile = home / "pid";
    const std::string program = home / "no-window";
    // `exec` keeps the shell's process id, so the id written to the file is that of the sleeping
    // process the script must end.
    TestSupport::WriteFile(program, "#!/bin/sh\necho $$ > " + pidFile + "\nexec sleep 600\n");
    QFile::setPermissions(QString::fromStdString(program), QFile::ReadOwner | QFile::ExeOwner);
    QProcessEnvironment environment = NoDisplay();
    environment.insert("MOJITALLY_WINDOW_TIMEOUT", "2");
    Start(environment, QString::fromStdString(program));
    ASSERT_TRUE(script.waitForFinished(30000));
    EXPECT_NE(script.exitCode(), 0);
    EXPECT_TRUE(script.readAllStandardError().contains("no window within 2 s"));
    QFile pid(QString::fromStdString(pidFile));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // Signal 0 only checks that the process exists; a non-zero result means it is gone.
    EXPECT_NE(kill(pid.readAll().trimmed().toInt(), 0), 0) << "the program still runs";
}

TEST_F(ShowWindowScript, AProgramThatEndsEarlyIsReported) {
    // `false` exits with status 1, which the script must name in its report.
    Start(NoDisplay(), "false");
    ASSERT_TRUE(script.waitForFinished(30000));
    EXPECT_NE(script.exitCode(), 0);
    EXPECT_TRUE(script.readAllStandardError().contains("ended with status 1"));
}

// In a Wayland session without X11 the program runs there, as itself.
TEST_F(ShowWindowScript, RunsTheProgramDirectlyOnWayland) {
    Weston weston(Weston::X11::None);
    QProcessEnvironment environment = weston.Environment();
    // WAYLAND_DEBUG=client makes the program print its Wayland requests on standard error, where
    // the title request shows that it connected to the compositor directly.
    environment.insert("WAYLAND_DEBUG", "client");
    Start(environment, MOJITALLY_PROGRAM);
    QByteArray errors;
    EXPECT_TRUE(Eventually(
        [&] {
            script.waitForReadyRead(50);
            errors += script.readAllStandardError();
            return errors.contains("set_title(\"FormMain\")");
        },
        20000))
        << errors.right(2000).toStdString();
    EXPECT_EQ(script.state(), QProcess::Running);
    script.kill();
    script.waitForFinished();
}

}  // namespace
