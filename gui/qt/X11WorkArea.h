#pragma once

#include <QRect>

class QScreen;

namespace mojitally::Gui {

// The part of `screen` that panels leave free, in Qt's coordinates. Qt on X11 reports the whole
// monitor as that part whenever there are several monitors, so there it is read as the desktops
// publish it: one area a monitor in _GTK_WORKAREAS_D<current desktop> (GNOME), else the current
// desktop's area of the whole X screen in _NET_WORKAREA, cut to the monitor. Where neither is
// published, and on other platforms, it is what Qt reports.
QRect WorkAreaOf(const QScreen& screen);

}  // namespace mojitally::Gui
