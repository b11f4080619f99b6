#pragma once

#include <string>

namespace mojitally::Win32Program {

// Shows `text` (lines ending in "\n") as a Windows program without a console of its own does:
// on its standard output where that leads somewhere (a file, a pipe), else on the console of the
// program that started it (a command prompt), else in a message box.
void ShowInformation(const std::string& text);

}  // namespace mojitally::Win32Program
