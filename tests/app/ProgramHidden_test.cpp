/*
 * Checks that the real program stops working while its window cannot be seen and plays again once
 * shown. Each row of a table sets up a desktop, then starts the program and waits for its first
 * paint. It measures CPU ticks while playing and again after the row hides the window. Finally it
 * shows the window and waits for a screenshot to change. The program is stopped at the end of each
 * row, so the next starts fresh on the same X server.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/app/GnomeStandIn.h"
#include "tests/app/ProgramFixture.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::GnomeStandIn;
using mojitally::TestSupport::Program;
using mojitally::TestSupport::TicksOver;

// While nobody can see the window the animation decodes and paints nothing; shown again it
// plays on. The window stays mapped in every case but the minimising of openbox, which unmaps
// it; openbox comes last, since it manages every window after it.
TEST_F(Program, RestsWhileNobodyCanSeeIt) {
    QProcess cover;
    std::unique_ptr<GnomeStandIn> gnome;
    // Each returned function reaches `gnome` by reference, so the row's desktop step must create
    // it before hide or show runs.
    const auto put = [&](GnomeStandIn::Place place) {
        // `place` is copied, since the parameter ends when `put` returns; `command` below is
        // copied for the same reason.
        return [&, place](qulonglong window) { gnome->Put(unsigned(window), place); };
    };
    const auto gnomeDesktop = [&] { gnome = std::make_unique<GnomeStandIn>(x.Display()); };
    const auto xdotool = [&](const char* command) {
        return [&, command](qulonglong window) {
            x.Run("xdotool", {command, QString::number(window)});
        };
    };
    const struct {
        const char* name;
        std::function<void()> desktop;
        std::function<void(qulonglong window)> hide;
        std::function<void(qulonglong window)> show;
    } rows[] = {
        {"minimised as GNOME leaves it", gnomeDesktop, put(GnomeStandIn::Place::Minimised),
         put(GnomeStandIn::Place::Shown)},
        {"on another workspace as GNOME leaves it", gnomeDesktop,
         put(GnomeStandIn::Place::OtherWorkspace), put(GnomeStandIn::Place::Shown)},
        {"covered whole by another window", [] {},
         [&](qulonglong) {
             cover.setProcessEnvironment(x.Environment());
             // The geometry matches the fixture's default 1280x1024 screen, so the cover hides the
             // whole window.
             cover.start("xmessage", {"-geometry", "1280x1024+0+0", "cover"});
             ASSERT_TRUE(cover.waitForStarted());
             ASSERT_NE(x.WaitForWindow("xmessage"), 0u);
         },
         [&](qulonglong) {
             cover.kill();
             cover.waitForFinished();
         }},
        {"minimised and unmapped by openbox", [&] { ASSERT_TRUE(x.StartWindowManager()); },
         xdotool("windowminimize"), xdotool("windowactivate")},
    };
    // `gnome` is replaced by each GNOME row, while openbox, once started, stays for the rest of
    // the test.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(row.desktop());
        const qulonglong window = StartPainted({"12345"});
        ASSERT_NE(window, 0u);
        QThread::msleep(500);
        EXPECT_GT(TicksOver(program.processId(), 2000), 0) << "no work while playing";

        ASSERT_NO_FATAL_FAILURE(row.hide(window));
        QThread::msleep(500);
        // One tick is allowed, since a sample can catch a tick that was already under way.
        EXPECT_LE(TicksOver(program.processId(), 3000), 1) << "work while nobody sees it";

        row.show(window);
        // Taken after showing, so any later difference means frames are being painted again.
        const QImage before = x.Screenshot(window);
        EXPECT_TRUE(TestSupport::Eventually([&] { return x.Screenshot(window) != before; }))
            << "the animation did not go on";
        StopProgram();
    }
}

}  // namespace
