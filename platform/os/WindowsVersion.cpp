/*
 * Maps a reported Windows version to its product name by scanning a fixed release table in order
 * and taking the first entry that matches.
 */
#include "platform/os/WindowsVersion.h"

namespace mojitally::Platform {
namespace {

struct NamedRelease {
    unsigned Major, Minor, MinimumBuild;
    bool Workstation;
    const char16_t* Name;
};

// Newest first within each version, so the first match wins.
constexpr NamedRelease kReleases[] = {
    {10, 0, 22000, true, u"Windows 11"},
    {10, 0, 0, true, u"Windows 10"},
    {10, 0, 26100, false, u"Windows Server 2025"},
    {10, 0, 20348, false, u"Windows Server 2022"},
    {10, 0, 17763, false, u"Windows Server 2019"},
    {10, 0, 0, false, u"Windows Server 2016"},
    {6, 3, 0, true, u"Windows 8.1"},
    {6, 3, 0, false, u"Windows Server 2012 R2"},
    {6, 2, 0, true, u"Windows 8"},
    {6, 2, 0, false, u"Windows Server 2012"},
    {6, 1, 0, true, u"Windows 7"},
    {6, 1, 0, false, u"Windows Server 2008 R2"},
};

}  // namespace

std::u16string WindowsProductName(const WindowsVersion& version) {
    for (const NamedRelease& release : kReleases) {
        // Major, minor and edition must match exactly, while the build is only a floor: 10.0 build
        // 22631 workstation hits "Windows 11" before the build-0 "Windows 10" entry.
        if (release.Major == version.Major && release.Minor == version.Minor &&
            release.Workstation == version.Workstation && version.Build >= release.MinimumBuild) {
            return release.Name;
        }
    }
    // Any version missing from the table, such as 6.0, gets this generic name.
    return u"Windows";
}

}  // namespace mojitally::Platform
