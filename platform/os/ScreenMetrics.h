#pragma once

#include <cstdint>
#include <vector>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib names its Display so

namespace mojitally::Platform {

// The display as the screen object of the modules sees it: the pixels per inch of the screen and
// of each monitor.
//
// These are logical values, the scale the desktop draws at, not the glass's physical density.
// On X the logical value is the desktop's Xft.dpi setting where it is set, and otherwise the
// core screen's own pixels per inch (from its pixel and millimetre size, which Xvfb's -dpi and
// xrandr --dpi set). X keeps one such value per screen, so every monitor reports the screen's;
// RandR only tells how many monitors there are. On Windows it is the system's logical value and
// each monitor's effective one, and the connection holds nothing.
struct ScreenMetrics {
    int32_t PixelsPerInch = 96;
    std::vector<int32_t> MonitorPixelsPerInch;
};

// A connection to the display named by $DISPLAY, held while it lives. Each Read asks the server
// again for the desktop setting and the monitors; the core screen's size is the one it had when
// the connection opened. Without a reachable display Read gives 96 and no monitors.
//
// Holding one connection matters: a server that no other client uses (Xvfb without -noreset)
// resets when a client leaves and refuses the next one for a moment.
class ScreenConnection {
  public:
    ScreenConnection();
    ~ScreenConnection();
    ScreenConnection(const ScreenConnection&) = delete;
    ScreenConnection& operator=(const ScreenConnection&) = delete;

    ScreenMetrics Read() const;

  private:
    _XDisplay* display_;
};

// Reads through a connection of its own.
ScreenMetrics ReadScreenMetrics();

}  // namespace mojitally::Platform
