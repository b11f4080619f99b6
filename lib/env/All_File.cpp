#include "lib/env/All_File.h"

#include "lib/types/Unit_Type.h"
#include "platform/OsServices.h"

namespace All_File {
namespace {
bool isWindows11 = false;
}

const bool& IsWindows11 = isWindows11;

std::u16string IconFontNameFor(bool isWindows11) {
    return isWindows11 ? u"Segoe Fluent Icons" : u"Segoe MDL2 Assets";
}

void InitializeModule() {
    isWindows11 = Platform::OsName() == u"Windows 11";
    Unit_Type::detail::SetIconFontName(IconFontNameFor(isWindows11));
}

void FinalizeModule() {}

}  // namespace All_File
