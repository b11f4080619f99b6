#pragma once

#include <string>
#include <vector>

#include <mojitally/Modules.h>
#include "gui/core/FormHost.h"

// What the program does on every system, between the host's set-up and its end.
namespace mojitally::Program {

// The library's modules and the window module, in start order.
std::vector<Modules::Module> ProgramModules();

// Shows the main window on `host`, with the command line's first argument, and runs the host's
// message loop until it closes; the exit status.
int RunMainWindow(Gui::FormHost& host, std::u16string argument1);

}  // namespace mojitally::Program
