#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "tests/app/ProgramFixture.h"

namespace {

using TestSupport::Program;
using TestSupport::TicksOver;

// The animation's place in the window.
const QRect Picture(112, 93, 350, 235);

// Distinct colours in the animation's place: one for a blank area, many for a picture.
size_t ColoursOfThePicture(const QImage& window) {
    std::set<QRgb> colours;
    const QImage picture = window.copy(Picture);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    }
    return colours.size();
}

// The desktop's settings as an XSETTINGS manager publishes them (GNOME's settings daemon does
// so for X11 programs, xsettingsd here), with settings of every type around the one that counts.
class ProgramMotion : public Program {
  protected:
    ~ProgramMotion() override {
        StopProgram();
        StopSettings();
    }

    void PublishSettings(const QString& animations) {
        const QString path = QString::fromStdString(home.Path()) + "/xsettingsd.conf";
        QFile config(path);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QString("Net/ThemeName \"Adwaita\"\n"
                             "Gtk/EnableAnimations %1\n"
                             "Gtk/CursorBlinkTime 1200\n")
                         .arg(animations)
                         .toUtf8());
        config.close();
        manager_.setProcessEnvironment(x.Environment());
        manager_.start("xsettingsd", {"-c", path});
        ASSERT_TRUE(manager_.waitForStarted());
        ASSERT_TRUE(TestSupport::Eventually([&] {
            return x.Run("dump_xsettings", {}).contains("Gtk/EnableAnimations " + animations);
        })) << "xsettingsd published nothing";
    }

    void StopSettings() {
        if (manager_.state() == QProcess::NotRunning) return;
        manager_.kill();
        manager_.waitForFinished();
    }

  private:
    QProcess manager_;
};

// With reduced motion the first frame stays and nothing runs; without, it plays.
TEST_F(ProgramMotion, AStillFrameWhenTheDesktopAsksForNoAnimations) {
    const struct {
        const char* name;
        QString animations;
        bool plays;
    } rows[] = {
        {"animations off", "0", false},
        {"animations on", "1", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(PublishSettings(row.animations));
        const qulonglong window = StartPainted({"12345"});
        ASSERT_NE(window, 0u);
        const QImage first = x.Screenshot(window);
        EXPECT_GT(ColoursOfThePicture(first), 100u) << "no picture";
        // The first frame stays 1.58 s.
        const long ticks = TicksOver(program.processId(), 2500);
        const bool changed = x.Screenshot(window).copy(Picture) != first.copy(Picture);
        EXPECT_EQ(changed, row.plays);
        if (row.plays) {
            EXPECT_GT(ticks, 0) << "no work while playing";
        } else {
            EXPECT_LE(ticks, 1) << "work while a still frame is shown";
        }
        StopProgram();
        StopSettings();
    }
}

}  // namespace
