#pragma once

#include <xcb/xcb.h>

#include <QString>
#include <memory>

namespace mojitally::TestSupport {

// What GNOME's X11 window manager leaves on the windows it hides without unmapping them, set by
// a client of the test's own on an X server with no window manager: the root window announces
// _NET_WM_STATE_HIDDEN as supported, a minimised window keeps being mapped with WM_STATE Iconic
// and _NET_WM_STATE_HIDDEN, and a window on another workspace with WM_STATE Iconic alone.
class GnomeStandIn {
  public:
    enum class Place { Shown, Minimised, OtherWorkspace };

    explicit GnomeStandIn(const QString& display);

    void Put(unsigned window, Place place);

  private:
    xcb_atom_t Atom(const char* name) const;

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

}  // namespace mojitally::TestSupport
