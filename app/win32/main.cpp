#include <windows.h>

#include <clocale>
#include <exception>
#include <string>
#include <utility>

#include "app/Form_MojitallyMain_Layout.h"
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/win32/Information.h"
#include "gui/win32/EmbeddedResource.h"
#include "gui/win32/TextEngine.h"
#include "gui/win32/Win32Application.h"
#include "gui/win32/Win32FormHost.h"
#include "platform/os/OsServices.h"
#include "platform/os/SystemLibrary.h"

using namespace mojitally;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything loads a library: none is to come from beside the program.
    Platform::LoadLibrariesFromSystemFolderOnly();
    // The manifest asks for per-monitor DPI awareness already; the call covers a system that
    // reads no such manifest entry, and its failure changes nothing.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    std::setlocale(LC_ALL, "");
    // Windows keeps the arguments in its own UTF-16 command line.
    Platform::SetCommandLine(0, nullptr);
    std::u16string argument1 = Platform::CommandLineArg(1);
    if (auto text = ProgramOptions::InformationRequested(argument1)) {
        Win32Program::ShowInformation(*text);
        return 0;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    try {
        Modules::Running modules(Program::ProgramModules());
        Gui::TextEngine::Instance().SetIconFont(Gui::EmbeddedResource("MojitallyIcons.ttf"),
                                                Form_MojitallyMain::WindowFonts().Icons);
        Gui::Win32FormHost host;
        return Program::RunMainWindow(host, std::move(argument1));
    } catch (const std::exception& error) {
        Gui::ReportWin32Error(error);
        return 1;
    }
}
