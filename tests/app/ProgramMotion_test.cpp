#include <gtest/gtest.h>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <set>
#include <vector>

#include "tests/app/ProgramFixture.h"
#include "tests/app/SettingsPortal.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Program;
using mojitally::TestSupport::TicksOver;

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

bool WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The real program with no desktop settings of its own but those a test gives it: no session
// bus, GSettings in a keyfile of its home, no desktop named.
class ProgramMotion : public Program {
  protected:
    ProgramMotion() { NoDesktopSettings(); }
    ~ProgramMotion() override {
        StopProgram();
        StopSettings();
    }

    void NoDesktopSettings() {
        extraEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Home("no-bus"));
        extraEnvironment.insert("GSETTINGS_BACKEND", "keyfile");
        extraEnvironment.insert("XDG_CURRENT_DESKTOP", "");
        QFile::remove(Home("glib-2.0/settings/keyfile"));
        QFile::remove(Home("kdeglobals"));
    }

    QString Home(const QString& name) const {
        return QString::fromStdString(home.Path()) + "/" + name;
    }

    // The desktop's settings as an XSETTINGS manager publishes them (GNOME's settings daemon does
    // so for X11 programs, xsettingsd here), with settings of every type around the one that
    // counts. A manager already running reads them again.
    void PublishSettings(const QString& animations) {
        ASSERT_TRUE(WriteFile(Home("xsettingsd.conf"), QString("Net/ThemeName \"Adwaita\"\n"
                                                               "Gtk/EnableAnimations %1\n"
                                                               "Gtk/CursorBlinkTime 1200\n")
                                                           .arg(animations)
                                                           .toUtf8()));
        if (manager_.state() == QProcess::NotRunning) {
            manager_.setProcessEnvironment(x.Environment());
            manager_.start("xsettingsd", {"-c", Home("xsettingsd.conf")});
            ASSERT_TRUE(manager_.waitForStarted());
        } else {
            ::kill(pid_t(manager_.processId()), SIGHUP);
        }
        ASSERT_TRUE(TestSupport::Eventually([&] {
            return x.Run("dump_xsettings", {}).contains("Gtk/EnableAnimations " + animations);
        })) << "xsettingsd published nothing";
    }

    void StopSettings() {
        if (manager_.state() == QProcess::NotRunning) return;
        manager_.kill();
        manager_.waitForFinished(5000);
    }

    // GNOME's setting in the program's own GSettings.
    void SetGSettings(bool animations) {
        ASSERT_TRUE(WriteFile(Home("glib-2.0/settings/keyfile"),
                              QByteArray("[org/gnome/desktop/interface]\nenable-animations=") +
                                  (animations ? "true" : "false") + "\n"));
    }

    // KDE's settings, on KDE.
    void SetKdeGlobals(const QByteArray& text) {
        extraEnvironment.insert("XDG_CURRENT_DESKTOP", "KDE");
        ASSERT_TRUE(WriteFile(Home("kdeglobals"), text));
    }

    // Whether the picture moves over 2.5 s (its first frame stays 1.58 s), and the program works
    // for it: with reduced motion the frame stays and nothing runs. The work that follows the
    // first frame, or a change of the setting, may still be under way when the measure starts on
    // a busy machine, so a still window has a few periods of 2.5 s to fall quiet in.
    void ExpectMotion(qulonglong window, bool plays) {
        const QImage before = x.Screenshot(window);
        EXPECT_GT(ColoursOfThePicture(before), 100u) << "no picture";
        std::vector<long> ticks{TicksOver(program.processId(), 2500)};
        while (!plays && ticks.back() > 1 && ticks.size() < 4) {
            ticks.push_back(TicksOver(program.processId(), 2500));
        }
        const bool changed = x.Screenshot(window).copy(Picture) != before.copy(Picture);
        EXPECT_EQ(changed, plays);
        if (plays) {
            EXPECT_GT(ticks.back(), 0) << "no work while playing";
        } else {
            EXPECT_LE(ticks.back(), 1) << "work while a still frame is shown, in ticks a period: "
                                       << testing::PrintToString(ticks);
        }
    }

    // What KDE's settings send on the session bus once they have written kdeglobals. gdbus joins
    // the bus as its session bus: given the address alone, it would speak to the bus daemon as to
    // a peer, which routes nothing it sends.
    void AnnounceKdeGlobals(const QString& bus) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus);
        QProcess gdbus;
        gdbus.setProcessEnvironment(environment);
        gdbus.start("gdbus", {"emit", "--session", "--object-path", "/kdeglobals", "--signal",
                              "org.kde.kconfig.notify.ConfigChanged",
                              "{'KDE': [b'AnimationDurationFactor']}"});
        ASSERT_TRUE(gdbus.waitForFinished()) << "gdbus did not end";
        ASSERT_EQ(gdbus.exitCode(), 0) << gdbus.readAllStandardError().toStdString();
    }

  private:
    QProcess manager_;
};

// Each desktop keeps "reduce animations" in a place of its own; the program is started with the
// setting in one of them, and none in the others.
TEST_F(ProgramMotion, AStillFrameWhenTheDesktopAsksForNoAnimations) {
    const struct {
        const char* name;
        std::function<void()> set;
        bool plays;
    } rows[] = {
        {"XSETTINGS off", [this] { PublishSettings("0"); }, false},
        {"XSETTINGS on", [this] { PublishSettings("1"); }, true},
        {"GSettings off", [this] { SetGSettings(false); }, false},
        {"GSettings on", [this] { SetGSettings(true); }, true},
        {"KDE speed 0",
         [this] {
             SetKdeGlobals(
                 "[General]\nColorScheme=BreezeDark\n\n"
                 "[KDE]\nAnimationDurationFactor=0\nSingleClick=false\n");
         },
         false},
        {"KDE speed 1", [this] { SetKdeGlobals("[KDE]\nAnimationDurationFactor=1\n"); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoDesktopSettings();
        ASSERT_NO_FATAL_FAILURE(row.set());
        const qulonglong window = StartPainted({"12345"});
        ASSERT_NE(window, 0u);
        ExpectMotion(window, row.plays);
        StopProgram();
        StopSettings();
    }
}

// The window follows each change where the desktop announces it: the animation stops, and goes
// on again.
TEST_F(ProgramMotion, FollowsTheDesktopWhileOpen) {
    TestSupport::SettingsPortal portal(x);
    const struct {
        const char* name;
        std::function<void(bool animations)> set;
    } rows[] = {
        {"the settings portal",
         [&](bool animations) {
             ASSERT_TRUE(portal.SetAnimations(animations)) << "the portal never answered";
             extraEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", portal.Address());
         }},
        {"XSETTINGS", [&](bool animations) { PublishSettings(animations ? "1" : "0"); }},
        {"GSettings", [&](bool animations) { SetGSettings(animations); }},
        // On a bus where GNOME's setting lets windows move, so that KDE's alone decides.
        {"KDE",
         [&](bool animations) {
             ASSERT_TRUE(portal.SetAnimations(true)) << "the portal never answered";
             extraEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", portal.Address());
             ASSERT_NO_FATAL_FAILURE(SetKdeGlobals(animations
                                                       ? "[KDE]\nAnimationDurationFactor=1\n"
                                                       : "[KDE]\nAnimationDurationFactor=0\n"));
             AnnounceKdeGlobals(portal.Address());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoDesktopSettings();
        ASSERT_NO_FATAL_FAILURE(row.set(false));
        const qulonglong window = StartPainted({"12345"});
        ASSERT_NE(window, 0u);
        ExpectMotion(window, false);
        for (bool animations : {true, false}) {
            SCOPED_TRACE(animations ? "turned on" : "turned off");
            ASSERT_NO_FATAL_FAILURE(row.set(animations));
            // Past the time the change takes to reach the program.
            QThread::msleep(300);
            ExpectMotion(window, animations);
        }
        StopProgram();
        StopSettings();
    }
}

}  // namespace
