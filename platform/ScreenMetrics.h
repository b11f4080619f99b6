#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// The display as the screen object of the modules sees it: the pixels per inch of the screen and
// of each monitor.
//
// These are logical values, the scale the desktop draws at, not the glass's physical density.
// On X the logical value is the desktop's Xft.dpi setting where it is set, and otherwise the
// core screen's own pixels per inch (from its pixel and millimetre size, which Xvfb's -dpi and
// xrandr --dpi set). X keeps one such value per screen, so every monitor reports the screen's;
// RandR only tells how many monitors there are.
struct ScreenMetrics {
    int32_t PixelsPerInch = 96;
    std::vector<int32_t> MonitorPixelsPerInch;
};

// Asks the display named by $DISPLAY afresh on every call. Without a reachable display the
// screen has 96 pixels per inch and no monitors.
ScreenMetrics ReadScreenMetrics();

}  // namespace Platform
