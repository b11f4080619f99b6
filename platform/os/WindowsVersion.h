#pragma once

#include <string>

namespace mojitally::Platform {

// What Windows reports about itself: RtlGetVersion's numbers and the product type.
struct WindowsVersion {
    unsigned Major = 0;
    unsigned Minor = 0;
    unsigned Build = 0;
    bool Workstation = true;  // false for server and domain-controller editions
};

// The name the platform gives such a system. Windows 11 kept version 10.0 and is told apart only
// by its build number; server editions get server names and are never "Windows 11".
std::u16string WindowsProductName(const WindowsVersion& version);

}  // namespace mojitally::Platform
