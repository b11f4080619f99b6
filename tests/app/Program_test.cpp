/*
 * Runs the built program on the fixture's X display and checks what a user sees: the window's
 * place, its missing decorations, its icon, chosen pixels of the first frame, that the animation
 * moves only inside one rectangle, and that the close button ends the process quickly without
 * writing settings. Other cases check that settings it cannot read stop start-up before any
 * window, that --help and --version work with no display at all, and that an option after the
 * count is not read as an option.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/app/ProgramFixture.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Program;

const QRgb Navy = 0xFF182040;
const QRgb PaperWhite = 0xFFFFFFF9;
const QRect Animation(112, 93, 350, 235);

// Grows one rectangle over every pixel that differs, so the result is the bounding box of all
// changes, or an empty rectangle when the images match. For example, differences at (120, 100) and
// (130, 110) give a rectangle at (120, 100), 11 by 11. The loop walks `a`'s size, so `b` must be
// at least as large.
QRect Differences(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

TEST_F(Program, ShowsItsCentredWindowPlaysAndClosesOnTheButton) {
    Start({"12345"});
    const qulonglong window = x.WaitForWindow("FormMain");
    ASSERT_NE(window, 0u) << program.readAllStandardError().toStdString();
    // A 570 by 460 window placed in the middle of a 1280 by 1024 area sits at (355, 282).
    EXPECT_EQ(x.Geometry(window), QRect((1280 - 570) / 2, (1024 - 460) / 2, 570, 460));
    // Flags 2 (decorations given), decorations 0 (none).
    EXPECT_TRUE(x.Run("xprop", {"-id", QString::number(window), "_MOTIF_WM_HINTS"})
                    .contains("= 0x2, 0x1, 0x0,"));
    // The icon follows the first frame.
    EXPECT_TRUE(TestSupport::Eventually([&] {
        return x.Run("xprop", {"-id", QString::number(window), "_NET_WM_ICON"})
            .contains("Icon (16 x 16)");
    }));

    // The two screenshots are a second apart, so a running animation must have changed some pixels
    // between them.
    QThread::msleep(300);
    const QImage first = x.Screenshot(window);
    QThread::msleep(1000);
    const QImage second = x.Screenshot(window);
    ASSERT_EQ(first.size(), QSize(570, 460));
    for (auto [px, py, colour] : {std::tuple{0, 0, Navy},
                                  {10, 10, PaperWhite},
                                  {460, 380, Navy},
                                  {64, 400, PaperWhite},
                                  {56, 392, Navy}}) {
        SCOPED_TRACE(testing::Message() << px << "," << py);
        EXPECT_EQ(first.pixel(px, py), colour);
    }
    // An empty result means the animation stood still; any change outside `Animation` means
    // something else on the window redraws.
    const QRect changed = Differences(first, second);
    EXPECT_FALSE(changed.isEmpty()) << "the animation stands still";
    EXPECT_TRUE(Animation.contains(changed)) << "changes outside the animation";

    x.Run("xdotool",
          {"mousemove", "--window", QString::number(window), "460", "400", "click", "1"});
    QElapsedTimer closing;
    closing.start();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_LT(closing.elapsed(), 1000) << "from the release to the end of the process";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // Closing without touching the check box must leave the temporary home folder with no entries
    // at all.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << "settings were written";
}

// A named pipe in the file's place must not hold the program before its window either.
TEST_F(Program, UnreadableSettingsStopStartUp) {
    const std::string settings = home / "Kakisora3/Kakisora3.ini";
    // The second maker removes the folder the first one made and puts a named pipe in its place,
    // so the order of the two matters.
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directories(settings); },
        [&] {
            std::filesystem::remove(settings);
            ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
        },
    };
    for (const auto& make : makers) {
        make();
        Start({"12345"}, false);
        bool windowSeen = false;
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms for up to 20 s, noting whether a window appeared at any moment before
        // the process ended.
        while (!program.waitForFinished(20) && waited.elapsed() < 20000) {
            windowSeen = windowSeen || x.HasWindow("FormMain");
        }
        EXPECT_EQ(program.state(), QProcess::NotRunning);
        EXPECT_FALSE(windowSeen);
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_NE(program.readAllStandardError().indexOf("Kakisora3.ini"), -1);
    }
}

TEST(ProgramOptions, HelpAndVersionPrintAndEndWithoutADisplay) {
    const struct {
        const char* argument;
        QByteArray output;
    } rows[] = {
        {"--help", "Usage: mojitally COUNT\n"},
        {"--version", "mojitally " MOJITALLY_EXPECTED_VERSION "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.argument);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both display variables go, so the options must be answered before any connection to a
        // display is tried.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        program.setProcessEnvironment(environment);
        program.start(MOJITALLY_PROGRAM, {row.argument});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
        // Only the first line is compared, so more text may follow it.
        EXPECT_TRUE(program.readAllStandardOutput().startsWith(row.output));
        EXPECT_EQ(program.readAllStandardError(), "");
    }
}

TEST_F(Program, AnOptionAfterTheCountIsIgnored) {
    Start({"12", "--help"});
    EXPECT_NE(x.WaitForWindow("FormMain"), 0u) << program.readAllStandardError().toStdString();
}

}  // namespace
