#include <QApplication>
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "app/Form_MojitallyMain_Layout.h"
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/qt/Assets.h"
#include "gui/qt/ApplicationStart.h"
#include "gui/qt/FontSubstitutes.h"
#include "gui/qt/PlatformChoice.h"
#include "gui/qt/QtApplication.h"
#include "gui/qt/QtFormHost.h"
#include "platform/files/SettingsSaver.h"
#include "platform/os/OsServices.h"
#include "platform/os/ProgramIdentity.h"

using namespace mojitally;

namespace {

int Run(char* program, std::u16string argument1) {
    Gui::ChoosePlatform();
    // The command line is the program's own: Qt would take options such as "-platform" from it.
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    const auto application = Gui::StartApplication(qtArgc, qtArgv);
    QApplication::setApplicationName(QString::fromUtf16(Platform::Identity::EnglishName));
    // The app id a Wayland compositor finds the installed desktop entry by, with its name and
    // icon (mojitally.desktop).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Platform::Identity::CommandName));
    // Errors that stop start-up are reported while the application can still show them.
    try {
        // Started after the application and stopped before it.
        Modules::Running modules(Program::ProgramModules());
        Assets::Register();
        Gui::InstallFontSubstitutes(Assets::IconFont(), Form_MojitallyMain::WindowFonts());
        Gui::QtFormHost host;
        // The icon goes to the window manager only: decoding its seven sizes can follow the
        // first frame.
        host.AfterFirstPaint([] { QApplication::setWindowIcon(Assets::ProgramIcon()); });
        return Program::RunMainWindow(host, std::move(argument1));
    } catch (const std::exception& error) {
        Gui::ReportQtError(error);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Platform::SetCommandLine(argc, argv);
    std::u16string argument1 = Platform::CommandLineArg(1);
    if (auto text = ProgramOptions::InformationRequested(argument1)) {
        std::fputs(text->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Before Qt, or anything else, starts a thread.
    Platform::StartSaveProcess();
    try {
        // A program may be started with no arguments at all, not even its name.
        std::string name = Platform::Identity::CommandName;
        return Run(argc > 0 ? argv[0] : name.data(), std::move(argument1));
    } catch (const std::exception& error) {
        Gui::ReportQtError(error);
        return 1;
    }
}
