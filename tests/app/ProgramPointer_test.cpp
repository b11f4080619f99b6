#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/app/ProgramFixture.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Eventually;
using mojitally::TestSupport::Program;

const QRgb PaperWhite = 0xFFFFFFF9;

// The pointer driven by xdotool into the real program.
class ProgramPointer : public Program {
  protected:
    void Open() {
        std::filesystem::create_directories(home / "Kakisora3");
        Start({"12345"}, false);
        const qulonglong id = x.WaitForWindow("FormMain");
        ASSERT_NE(id, 0u) << program.readAllStandardError().toStdString();
        window = QString::number(id);
    }
    // xdotool commands; "at X Y" stands for a move to that point of the window.
    void Pointer(const QStringList& commands) {
        QStringList arguments;
        for (qsizetype i = 0; i < commands.size(); ++i) {
            if (commands[i] != "at") {
                arguments << commands[i];
                continue;
            }
            arguments << "mousemove"
                      << "--window" << window << commands[i + 1] << commands[i + 2];
            i += 2;
        }
        x.Run("xdotool", arguments);
    }
    bool ScreenShows(const std::function<bool(const QImage&)>& test) {
        return Eventually([&] { return test(x.Screenshot(window.toULongLong())); });
    }
    std::string Settings() const {
        const std::string file = home / "Kakisora3/Kakisora3.ini";
        return TestSupport::PathExists(file) ? TestSupport::ReadFile(file) : "";
    }

    // A press at (300, 20) in the top band, moved by (100, 60) in steps and released. The pause
    // after the press lets a window manager take the drag over before the pointer moves.
    void DragsByThePointersDistance() {
        ASSERT_NO_FATAL_FAILURE(Open());
        const QRect before = x.Geometry(window.toULongLong());
        const QPoint grab = before.topLeft() + QPoint(300, 20);
        auto to = [&](int dx, int dy) {
            return QStringList{"mousemove", QString::number(grab.x() + dx),
                               QString::number(grab.y() + dy), "sleep", "0.1"};
        };
        Pointer(to(0, 0) + QStringList{"mousedown", "1", "sleep", "0.5"} + to(10, 5) + to(60, 30) +
                to(100, 60) + QStringList{"mouseup", "1"});
        const QRect expected = before.translated(100, 60);
        EXPECT_TRUE(Eventually([&] { return x.Geometry(window.toULongLong()) == expected; }))
            << "from " << before.x() << "," << before.y() << " to "
            << x.Geometry(window.toULongLong()).x() << "," << x.Geometry(window.toULongLong()).y();
        EXPECT_EQ(program.state(), QProcess::Running);
    }

    QString window;
};

bool HoverMarkShown(const QImage& image) {
    return image.pixel(418, 386) == PaperWhite;
}

// The empty box's inner square is all white; the tick leaves most of it navy.
bool CheckMarkShown(const QImage& image) {
    int white = 0;
    for (int y = 394; y < 407; ++y) {
        for (int x = 58; x < 71; ++x) white += image.pixel(x, y) == PaperWhite;
    }
    return white > 0 && white < 13 * 13 / 2;
}

TEST_F(ProgramPointer, HoverMarkAndCheckBoxAnswerThePointer) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Pointer({"at", "460", "400"});
    EXPECT_TRUE(ScreenShows(HoverMarkShown));
    Pointer({"at", "300", "200"});
    EXPECT_TRUE(ScreenShows([](const QImage& image) { return !HoverMarkShown(image); }));

    Pointer({"at", "100", "400", "click", "1"});
    EXPECT_TRUE(Eventually([&] {
        return Settings() == "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
    })) << Settings();
    EXPECT_TRUE(ScreenShows(CheckMarkShown));

    // The second press of a double click makes no click of its own: one toggle.
    Pointer({"at", "100", "400", "click", "--repeat", "2", "1"});
    EXPECT_TRUE(Eventually([&] { return Settings() == "[Option]\r\n\r\n"; })) << Settings();
    EXPECT_TRUE(ScreenShows([](const QImage& image) { return !CheckMarkShown(image); }));
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Started from a launcher's menu, the program finds its settings where it always does, though
// Qt takes the notice out of the environment while the program starts.
TEST_F(ProgramPointer, StartedWithALaunchersNoticeItsClickWritesItsSettings) {
    extraEnvironment.insert("DESKTOP_STARTUP_ID", "launcher-1234_TIME5678");
    ASSERT_NO_FATAL_FAILURE(Open());
    Pointer({"at", "100", "400", "click", "1"});
    EXPECT_TRUE(Eventually([&] {
        return Settings() == "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
    })) << Settings();
}

TEST_F(ProgramPointer, TopBandDragsTheWindowWithAWindowManager) {
    ASSERT_TRUE(x.StartWindowManager());
    DragsByThePointersDistance();
}

TEST_F(ProgramPointer, TopBandDragsTheWindowWithoutAWindowManager) {
    DragsByThePointersDistance();
}

}  // namespace
