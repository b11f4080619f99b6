/*
 * Checks the product name WindowsProductName gives for a major, minor and build number plus a flag
 * that rows set true for workstations and false for servers. On workstations, build 22000 divides
 * Windows 10 from 11. Servers are named by build instead, and an unknown version gives just
 * "Windows".
 */
#include <gtest/gtest.h>

#include "platform/os/WindowsVersion.h"

using namespace mojitally;

using mojitally::Platform::WindowsProductName;
using mojitally::Platform::WindowsVersion;

TEST(WindowsProductName, NamesWindows11ByBuildAndNeverForServers) {
    const struct {
        const char* name;
        WindowsVersion version;
        std::u16string expected;
    } rows[] = {
        {"first Windows 11 build", {10, 0, 22000, true}, u"Windows 11"},
        {"later Windows 11 build", {10, 0, 26100, true}, u"Windows 11"},
        {"last Windows 10 build", {10, 0, 21999, true}, u"Windows 10"},
        {"early Windows 10", {10, 0, 10240, true}, u"Windows 10"},
        {"server on a Windows 11 build", {10, 0, 22000, false}, u"Windows Server 2022"},
        {"server 2025", {10, 0, 26100, false}, u"Windows Server 2025"},
        {"server 2016", {10, 0, 14393, false}, u"Windows Server 2016"},
        {"Windows 8.1", {6, 3, 9600, true}, u"Windows 8.1"},
        {"Windows 7", {6, 1, 7601, true}, u"Windows 7"},
        {"unknown version", {11, 0, 30000, true}, u"Windows"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A server on build 22000 is named Server 2022, never Windows 11.
        EXPECT_EQ(WindowsProductName(r.version), r.expected);
    }
}
