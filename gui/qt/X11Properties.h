#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mojitally::Gui {

// Qt's connection to the X server, with the root window of the screen DISPLAY names.
struct X11Server {
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = 0;
    int Screen = 0;
};

// The X server the application runs on; none on another platform (Wayland, offscreen).
std::optional<X11Server> ApplicationX11Server();

// A window's property of 32-bit values (CARDINAL and the like), whatever its type; empty when
// the window has none of that name, or of another format.
std::vector<uint32_t> PropertyValues32(const X11Server& x, xcb_window_t window,
                                       const std::string& name);
// A window's property of bytes, whatever its type; empty when it has none, or of another format.
std::vector<uint8_t> PropertyBytes(const X11Server& x, xcb_window_t window,
                                   const std::string& name);
// The atom of `name`, made when the server has none yet; XCB_ATOM_NONE when it fails.
xcb_atom_t Atom(const X11Server& x, const std::string& name);
// Adds `mask` to the events this connection takes from `window`; false when the window is gone.
bool AddEventMask(const X11Server& x, xcb_window_t window, uint32_t mask);
// The window that owns a selection; 0 when nobody does.
xcb_window_t SelectionOwner(const X11Server& x, const std::string& selection);

}  // namespace mojitally::Gui
