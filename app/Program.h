#pragma once

#include <vector>

#include <mojitally/Modules.h>
#include "gui/core/FormHost.h"

// What the program does on every system, between the host's set-up and its end.
namespace mojitally::Program {

// The library's modules and the window module, in start order.
std::vector<Modules::Module> ProgramModules();

// Shows the main window on `host` and runs the message loop until it closes; the exit status.
int RunMainWindow(Gui::FormHost& host);

}  // namespace mojitally::Program
