#pragma once

#include <string>

namespace Unit_Type {

void InitializeModule();
void FinalizeModule();

// Family name of the system icon font; set once while the modules start (by All_File) and only
// read afterwards.
extern const std::u16string& IconFontName;

namespace detail {
void SetIconFontName(std::u16string name);
}

}  // namespace Unit_Type
