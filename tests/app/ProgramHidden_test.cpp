#include <gtest/gtest.h>

#include "tests/app/ProgramFixture.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Program;
using mojitally::TestSupport::TicksOver;

// While nobody can see the window the animation decodes and paints nothing; shown again it
// plays on.
TEST_F(Program, RestsWhileNobodyCanSeeIt) {
    const struct {
        const char* name;
        bool windowManager;
        QStringList hide;
        QStringList show;
    } rows[] = {
        {"covered whole by another window", false, {}, {}},
        {"minimised through the window manager", true, {"windowminimize"}, {"windowactivate"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.windowManager) {
            ASSERT_TRUE(x.StartWindowManager());
        }
        Start({"12345"});
        const qulonglong window = x.WaitForWindow("FormMain");
        ASSERT_NE(window, 0u) << program.readAllStandardError().toStdString();
        const QString id = QString::number(window);
        QThread::msleep(500);
        EXPECT_GT(TicksOver(program.processId(), 2000), 0) << "no work while playing";

        QProcess cover;
        if (row.hide.isEmpty()) {
            cover.setProcessEnvironment(x.Environment());
            cover.start("xmessage", {"-geometry", "1280x1024+0+0", "cover"});
            ASSERT_TRUE(cover.waitForStarted());
            ASSERT_NE(x.WaitForWindow("xmessage"), 0u);
        } else {
            x.Run("xdotool", QStringList(row.hide) << id);
        }
        QThread::msleep(500);
        EXPECT_LE(TicksOver(program.processId(), 3000), 1) << "work while nobody sees it";

        if (row.show.isEmpty()) {
            cover.kill();
            cover.waitForFinished();
        } else {
            x.Run("xdotool", QStringList(row.show) << id);
        }
        const QImage before = x.Screenshot(window);
        EXPECT_TRUE(TestSupport::Eventually([&] { return x.Screenshot(window) != before; }))
            << "the animation did not go on";
        program.kill();
        program.waitForFinished();
    }
}

}  // namespace
