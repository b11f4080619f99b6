#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "tests/app/XServer.h"
#include "tests/support/TempDir.h"

namespace TestSupport {

// The environment of the real program on `x` with a settings folder of its own. Under the
// sanitizers, their options for the program also name the leaks of the libraries it uses.
inline QProcessEnvironment ProgramEnvironment(const XServer& x, const std::string& home) {
    QProcessEnvironment environment = x.Environment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home));
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                               ":suppressions=" MOJITALLY_ASAN_SUPPRESSIONS);
    }
    return environment;
}

// The real program on an X server of its own, with a home of its own.
class Program : public testing::Test {
  protected:
    // The X server's screen as Xvfb takes it.
    explicit Program(const QString& screen = "1280x1024x24") : x(screen) {}

    void Start(const QStringList& arguments, bool dialogs = true) {
        QProcessEnvironment environment = ProgramEnvironment(x, home.Path());
        if (!dialogs) environment.insert("MOJITALLY_NO_ERROR_DIALOG", "1");
        program.setProcessEnvironment(environment);
        program.start(MOJITALLY_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted());
    }

    ~Program() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    XServer x;
    TempDir home;
    QProcess program;
};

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

}  // namespace TestSupport
