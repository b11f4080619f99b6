#pragma once

#include <string>

// The few per-system primitives that the shared part of the operating-system layer builds on:
// path separators, making a folder and reading error numbers. Each system's OsServices_*.cpp
// defines them.
namespace mojitally::Platform::detail {

// Windows also takes "/" between folder names; other systems only their delimiter.
bool IsPathSeparator(char16_t c);

// Creates one folder whose parent exists; true when the folder exists afterwards.
bool MakeDirectory(const std::u16string& path);

// The system's own description of an error number of its file functions.
std::string SystemErrorText(int errorNumber);

// Whether the error number says that the file, or a folder its path needs, does not exist.
bool IsNotFoundError(int errorNumber);

}  // namespace mojitally::Platform::detail
