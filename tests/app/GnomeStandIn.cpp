/*
 * Opens a private XCB connection to the given display and, from the constructor, announces
 * _NET_WM_STATE and _NET_WM_STATE_HIDDEN in _NET_SUPPORTED on the first screen's root window. Put
 * then replaces WM_STATE and _NET_WM_STATE on a window to match a Place. Atom interns each name
 * with a round trip on the same connection. Each change is flushed at once, so other clients can
 * read it right away.
 */
#include "tests/app/GnomeStandIn.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace mojitally::TestSupport {
namespace {

// ICCCM's WM_STATE values for a normal and an iconic window.
constexpr uint32_t NormalState = 1;
constexpr uint32_t IconicState = 3;

}  // namespace

GnomeStandIn::GnomeStandIn(const QString& display)
    : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr), &xcb_disconnect) {
    // connection_ is already built when this throws, so the failed connection is still handed to
    // xcb_disconnect.
    if (xcb_connection_has_error(connection_.get())) {
        throw std::runtime_error("cannot connect to " + display.toStdString());
    }
    // Only the first screen's root window gets the announcement.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const xcb_atom_t supported[] = {Atom("_NET_WM_STATE"), Atom("_NET_WM_STATE_HIDDEN")};
    // Two 32-bit atoms, replacing any earlier list.
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, root, Atom("_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, 2, supported);
    xcb_flush(connection_.get());
}

xcb_atom_t GnomeStandIn::Atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_.get(), xcb_intern_atom(connection_.get(), 0, uint16_t(std::strlen(name)), name),
        nullptr);
    // A failed request gives a null reply and the result XCB_ATOM_NONE; std::free accepts the null
    // pointer.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void GnomeStandIn::Put(unsigned window, Place place) {
    // The second word of WM_STATE is the icon window, left as none.
    const uint32_t state[] = {place == Place::Shown ? NormalState : IconicState, XCB_NONE};
    const xcb_atom_t wmState = Atom("WM_STATE");
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2,
                        state);
    // Shown and OtherWorkspace leave this empty, so _NET_WM_STATE is replaced with an empty list
    // rather than deleted.
    std::vector<xcb_atom_t> netState;
    if (place == Place::Minimised) netState.push_back(Atom("_NET_WM_STATE_HIDDEN"));
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, uint32_t(netState.size()), netState.data());
    xcb_flush(connection_.get());
}

}  // namespace mojitally::TestSupport
