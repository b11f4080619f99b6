// The real program where the desktop lets it down: no display to open, no Japanese font, and a
// Japanese user whose settings cannot be written.
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "tests/app/ProgramFixture.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Program;
using mojitally::TestSupport::TempDir;

// A display number that no X server on this machine serves.
QString UnservedDisplay() {
    for (int number = 900;; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) {
            return ":" + QString::number(number);
        }
    }
}

TEST(ProgramDesktop, WithoutADisplayItSaysSoAndEnds) {
    const struct {
        const char* name;
        QString display;
    } rows[] = {
        {"DISPLAY and WAYLAND_DISPLAY unset", {}},
        {"DISPLAY names a display nobody serves", UnservedDisplay()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QProcessEnvironment environment = TestSupport::ProgramEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        if (!row.display.isEmpty()) environment.insert("DISPLAY", row.display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(MOJITALLY_PROGRAM, {"12345"});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "Qt's abort";
        EXPECT_EQ(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(error.startsWith("mojitally: cannot open a display (")) << error.toStdString();
        EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
        if (!row.display.isEmpty()) {
            EXPECT_TRUE(error.contains("DISPLAY=" + row.display)) << error.toStdString();
        }
    }
}

// The system's fontconfig configuration with IPAex Gothic, the Japanese font that the Debian
// package depends on, rejected.
void WriteConfigWithoutIpaex(const std::string& path) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="family"><string>IPAexGothic</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
)");
}

TEST_F(Program, WithoutAJapaneseFontItSaysOnceWhichPackageHasOne) {
    TempDir fonts;
    WriteConfigWithoutIpaex(fonts / "fonts.conf");
    const struct {
        const char* name;
        bool hideIpaex;
        int warnings;
    } rows[] = {
        {"IPAex Gothic hidden", true, 1},
        {"the system's fonts", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        extraEnvironment.clear();
        // The warning is written in the locale's character set; a UTF-8 one keeps its Japanese.
        extraEnvironment.insert("LC_ALL", "C.UTF-8");
        if (row.hideIpaex)
            extraEnvironment.insert("FONTCONFIG_FILE",
                                    QString::fromStdString(fonts / "fonts.conf"));
        // The check follows the first frame; closed by its button, the program has said all.
        const qulonglong window = StartPainted({"12345"});
        ASSERT_NE(window, 0u);
        x.Run("xdotool",
              {"mousemove", "--window", QString::number(window), "460", "400", "click", "1"});
        ASSERT_TRUE(program.waitForFinished(10000));
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(error.count("install the package fonts-ipaexfont-gothic"), row.warnings)
            << error.toStdString();
        if (row.warnings) {
            EXPECT_TRUE(error.contains("今日は")) << error.toStdString();
        }
    }
}

TEST_F(Program, ErrorDialogsSpeakTheUsersLanguage) {
    const struct {
        const char* name;
        QString locale;
        QString title;
    } rows[] = {
        {"Japanese", "ja_JP.UTF-8", "モジタリー"},
        {"English", "en_US.UTF-8", "Mojitally"},
    };
    // No folder Kakisora3: the click's save fails and the dialog reports it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        extraEnvironment.clear();
        extraEnvironment.insert("LC_ALL", row.locale);
        const qulonglong window = StartPainted({"12345"});
        ASSERT_NE(window, 0u);
        x.Run("xdotool",
              {"mousemove", "--window", QString::number(window), "100", "400", "click", "1"});
        EXPECT_NE(x.WaitForWindow(row.title), 0u) << program.readAllStandardError().toStdString();
        program.kill();
        program.waitForFinished();
    }
}

}  // namespace
