#include <QApplication>
#include <clocale>
#include <cstdio>
#include <exception>
#include <future>
#include <memory>
#include <string>

#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/qt/Assets.h"
#include "gui/core/Application.h"
#include "gui/qt/ApplicationStart.h"
#include "gui/qt/FontSubstitutes.h"
#include "gui/qt/PlatformChoice.h"
#include "gui/qt/QtFormHost.h"
#include "platform/os/OsServices.h"
#include "platform/os/ProgramIdentity.h"

namespace {

// The modules need nothing of Qt's: they start (the screen module's round trips to the X server
// above all) while the application object is made.
std::future<std::unique_ptr<Modules::Running>> StartModulesAhead() {
    return std::async(std::launch::async,
                      [] { return std::make_unique<Modules::Running>(Program::ProgramModules()); });
}

int Run(char* program) {
    // Before any other thread starts: it may change the environment, which they read.
    Gui::ChoosePlatform();
    std::future<void> fontConfiguration;
    std::future<std::unique_ptr<Modules::Running>> startingModules;
    auto startThreads = [&] {
        fontConfiguration = Gui::LoadFontConfigurationAhead();
        startingModules = StartModulesAhead();
    };
    // The threads read the environment too, so they wait when making the application changes it.
    const bool threadsWait = Gui::ApplicationChangesEnvironment();
    if (!threadsWait) startThreads();
    // Declared before the application, so that the modules stop after it, as they started before.
    std::unique_ptr<Modules::Running> modules;
    // The command line is the program's own: Qt would take options such as "-platform" from it.
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    const auto application = Gui::StartApplication(qtArgc, qtArgv);
    if (threadsWait) startThreads();
    QApplication::setApplicationName(QString::fromUtf16(Platform::Identity::EnglishName));
    // Errors that stop start-up are reported while the application can still show them.
    try {
        modules = startingModules.get();
        Assets::Register();
        fontConfiguration.wait();
        Gui::InstallFontSubstitutes(Assets::IconFont());
        Gui::QtFormHost host;
        // The icon goes to the window manager only: decoding its seven sizes can follow the
        // first frame.
        host.AfterFirstPaint([] { QApplication::setWindowIcon(Assets::ProgramIcon()); });
        return Program::RunMainWindow(host);
    } catch (const std::exception& error) {
        Gui::ReportError(error);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Platform::SetCommandLine(argc, argv);
    if (auto text = ProgramOptions::InformationRequested(Platform::CommandLineArg(1))) {
        std::fputs(text->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    try {
        // A program may be started with no arguments at all, not even its name.
        std::string name = Platform::Identity::CommandName;
        return Run(argc > 0 ? argv[0] : name.data());
    } catch (const std::exception& error) {
        Gui::ReportError(error);
        return 1;
    }
}
