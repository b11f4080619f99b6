/*
 * Checks the screen density that ReadScreenMetrics reports. When no X display can be reached, it
 * reports 96 and no monitors. Otherwise the desktop's dpi resource is used if it is a sensible
 * number, and failing that, the density the server derives from its screen size.
 * MonitorPixelsPerInch holds one entry per monitor.
 */
#include "platform/os/ScreenMetrics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Xvfb.h"

using namespace mojitally;

using mojitally::Platform::ReadScreenMetrics;
using mojitally::TestSupport::ScopedEnvironmentVariable;
using mojitally::TestSupport::XvfbServer;

namespace {

TEST(ScreenMetrics, WithoutADisplayTheScreenHas96AndNoMonitors) {
    struct Row {
        const char* name;
        std::optional<std::string> display;
    };
    // An unset variable, an empty value and a display number no server listens on all count as no
    // display.
    for (const Row& row :
         {Row{"DISPLAY unset", std::nullopt}, Row{"nobody listens", ":65432"}, Row{"empty", ""}}) {
        SCOPED_TRACE(row.name);
        ScopedEnvironmentVariable display("DISPLAY", row.display);
        Platform::ScreenMetrics metrics = ReadScreenMetrics();
        EXPECT_EQ(metrics.PixelsPerInch, 96);
        EXPECT_TRUE(metrics.MonitorPixelsPerInch.empty());
    }
}

// The server's -dpi 120 gives its screen 271 mm for 1280 pixels.
TEST(ScreenMetrics, TheDesktopSettingWinsOverTheServersOwnDpi) {
    XvfbServer server({"-dpi", "120"});
    struct Row {
        const char* name;
        const char* resources;
        int32_t dpi;
    };
    // Each row replaces the server's resources. A value read from them is rounded to the nearest
    // whole number. One that is zero, negative, absurdly large or not wholly a number falls back
    // to the screen's 120.
    const Row rows[] = {
        {"no resources: the screen's size", "", 120},
        {"Xft.dpi", "Xft.dpi: 144\n", 144},
        {"fraction rounds to nearest", "Xft.dpi: 143.6\n", 144},
        {"wildcard binding", "*dpi: 192\n", 192},
        {"other resources only", "Xft.antialias: 1\n", 120},
        {"zero is ignored", "Xft.dpi: 0\n", 120},
        {"negative is ignored", "Xft.dpi: -144\n", 120},
        {"absurdly large is ignored", "Xft.dpi: 1e300\n", 120},
        {"not a number is ignored", "Xft.dpi: large\n", 120},
        {"trailing junk is ignored", "Xft.dpi: 144dpi\n", 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.LoadResources(row.resources);
        Platform::ScreenMetrics metrics = ReadScreenMetrics();
        EXPECT_EQ(metrics.PixelsPerInch, row.dpi);
        EXPECT_EQ(metrics.MonitorPixelsPerInch, std::vector<int32_t>{row.dpi});
    }
}

TEST(ScreenMetrics, EveryRandRMonitorCountsAndSharesTheScreensDpi) {
    XvfbServer server({"-dpi", "144"});
    // Two monitors declared side by side on a 144 dpi server each report the screen's 144.
    server.Run("xrandr --setmonitor left 640/113x1024/181+0+0 screen");
    server.Run("xrandr --setmonitor right 640/113x1024/181+640+0 none");
    EXPECT_EQ(ReadScreenMetrics().MonitorPixelsPerInch, (std::vector<int32_t>{144, 144}));
}

}  // namespace
