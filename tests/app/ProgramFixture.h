#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "tests/app/XServer.h"
#include "tests/support/TempDir.h"

namespace mojitally::TestSupport {

// `environment`, this process's unless given, with the sanitizer suppressions the real program
// needs.
inline QProcessEnvironment ProgramEnvironment(
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                               ":suppressions=" MOJITALLY_ASAN_SUPPRESSIONS);
    }
    return environment;
}

// Whether `condition` holds within `timeoutMs`, asked every 20 ms.
template <class Condition>
bool Eventually(Condition condition, int timeoutMs = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs) return false;
        QThread::msleep(20);
    }
    return true;
}

// The processor time a process has used so far, in clock ticks.
inline long CpuTicks(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    // The fields after the command name, which ends the last ')', begin with the state (3).
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();  // utime and stime
}

// The processor time a process uses in the next `milliseconds`, in clock ticks.
inline long TicksOver(qint64 pid, int milliseconds) {
    const long before = CpuTicks(pid);
    QThread::msleep(milliseconds);
    return CpuTicks(pid) - before;
}

// The real program with a home of its own, in the session a test gives it.
class ProgramRun : public testing::Test {
  protected:
    void StartIn(const QProcessEnvironment& environment, const QStringList& arguments,
                 bool dialogs = true) {
        QProcessEnvironment all = ProgramEnvironment(environment);
        all.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path()));
        if (!dialogs) all.insert("MOJITALLY_NO_ERROR_DIALOG", "1");
        all.insert(extraEnvironment);
        program.setProcessEnvironment(all);
        program.start(MOJITALLY_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted());
    }

    // Kills the program if it still runs. A fixture with a display of its own calls it before
    // the display goes, so that the program never sees it go.
    void StopProgram() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    ~ProgramRun() override { StopProgram(); }

    TempDir home;
    // Set before Start, for the program only.
    QProcessEnvironment extraEnvironment;
    QProcess program;
};

// The real program on an X server of its own.
class Program : public ProgramRun {
  protected:
    // The X server's screen as Xvfb takes it.
    explicit Program(const QString& screen = "1280x1024x24") : x(screen) {}
    ~Program() override { StopProgram(); }

    void Start(const QStringList& arguments, bool dialogs = true) {
        StartIn(x.Environment(), arguments, dialogs);
    }

    // Starts the program and waits for its window's first paint, the sign that it has reached
    // its message loop and takes clicks: the window, or 0 after a failure.
    qulonglong StartPainted(const QStringList& arguments) {
        Start(arguments);
        const qulonglong window = x.WaitForWindow("FormMain");
        if (window == 0) {
            ADD_FAILURE() << "no window: " << program.readAllStandardError().toStdString();
            return 0;
        }
        if (!Eventually([&] { return x.Screenshot(window).pixel(10, 10) == 0xFFFFFFF9; })) {
            ADD_FAILURE() << "the window was never painted";
            return 0;
        }
        return window;
    }

    XServer x;
};

}  // namespace mojitally::TestSupport
