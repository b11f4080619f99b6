#pragma once

#include <string>

namespace All_File {

// Sets IsWindows11 and then Unit_Type::IconFontName.
void InitializeModule();
void FinalizeModule();

// True when the operating system names itself exactly "Windows 11"; set once at start-up.
extern const bool& IsWindows11;

// The icon font for a system that is or is not Windows 11.
std::u16string IconFontNameFor(bool isWindows11);

}  // namespace All_File
