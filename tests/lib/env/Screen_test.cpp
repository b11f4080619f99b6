/*
 * Checks the screen resolution values under a virtual X server. Starting the library modules
 * records the desktop DPI once in StartScreenDpi and StartMonitorDpi. Resource changes made later
 * reach the live queries but not those records. A missing display or monitor index gives 96.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <mojitally/All_Screen.h>
#include <mojitally/Modules.h>
#include <mojitally/Vcl_Screen.h>
#include "tests/support/Xvfb.h"

using namespace mojitally;

using mojitally::TestSupport::XvfbServer;

namespace {

TEST(All_Screen, StartRecordsTheDesktopsDpi) {
    struct Row {
        const char* name;
        std::vector<std::string> serverArguments;
        const char* resources;
    };
    // Both rows must record 144: the first takes it from the server's own setting, the second
    // because the Xft.dpi resource wins over the server's 96.
    const Row rows[] = {
        {"server started with -dpi 144", {"-dpi", "144"}, ""},
        {"Xft.dpi 144 over the server's 96", {"-dpi", "96"}, "Xft.dpi: 144\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        XvfbServer server(row.serverArguments);
        // Resources are loaded before Running is built, because the start values are taken when
        // the modules start.
        server.LoadResources(row.resources);
        Modules::Running running(Modules::LibraryModules());
        EXPECT_EQ(All_Screen::StartScreenDpi, 144);
        EXPECT_EQ(All_Screen::StartMonitorDpi, 144);
    }
}

TEST(All_Screen, LaterChangesAreSeenLiveButNotRecorded) {
    XvfbServer server({"-dpi", "144"});
    Modules::Running running(Modules::LibraryModules());
    // Loaded after start, so 192 appears only in the live queries.
    server.LoadResources("Xft.dpi: 192\n");
    EXPECT_EQ(All_Screen::ScreenDpi(), 192);
    EXPECT_EQ(All_Screen::MonitorDpi(0), 192);
    EXPECT_EQ(All_Screen::StartScreenDpi, 144);
    EXPECT_EQ(All_Screen::StartMonitorDpi, 144);
}

TEST(All_Screen, WithoutADisplayEverythingIs96) {
    // With DISPLAY removed for this scope there is no server to ask: no monitor is counted, yet
    // monitor 0 still answers 96.
    TestSupport::ScopedEnvironmentVariable display("DISPLAY", std::nullopt);
    Modules::Running running(Modules::LibraryModules());
    EXPECT_EQ(All_Screen::StartScreenDpi, 96);
    EXPECT_EQ(All_Screen::StartMonitorDpi, 96);
    EXPECT_EQ(Vcl_Screen::MonitorCount(), 0);
    EXPECT_EQ(Vcl_Screen::MonitorPixelsPerInch(0), 96);
}

TEST(Vcl_Screen, AMonitorThatDoesNotExistHas96) {
    XvfbServer server({"-dpi", "144"});
    // Vcl_Screen is asked directly, without Running. The assert stops here unless there is exactly
    // one monitor, since the loop below counts every index other than 0 as missing.
    ASSERT_EQ(Vcl_Screen::MonitorCount(), 1);
    EXPECT_EQ(Vcl_Screen::ScreenPixelsPerInch(), 144);
    EXPECT_EQ(Vcl_Screen::MonitorPixelsPerInch(0), 144);
    using Limits = std::numeric_limits<int32_t>;
    // Negative, one past the end and both int32 extremes all lie outside the single monitor.
    for (int32_t index : {-1, 1, Limits::min(), Limits::max()}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Vcl_Screen::MonitorPixelsPerInch(index), 96);
        EXPECT_EQ(All_Screen::MonitorDpi(index), 96);
    }
}

}  // namespace
