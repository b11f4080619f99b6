#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include <mojitally/Modules.h>
#include "app/Form_MojitallyMain_Layout.h"
#include "app/qt/Assets.h"
#include "gui/qt/FontSubstitutes.h"
#include "platform/os/OsServices.h"

using namespace mojitally;

// The window's tests run with the modules started, as the program does, and an application on
// the offscreen platform unless the caller chose another.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    const char* program = argv[0];
    Platform::SetCommandLine(1, &program);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Modules::Running modules(Modules::LibraryModules());
    QApplication application(argc, argv);
    Assets::Register();
    Gui::InstallFontSubstitutes(Assets::IconFont(), Form_MojitallyMain::WindowFonts());
    return RUN_ALL_TESTS();
}
