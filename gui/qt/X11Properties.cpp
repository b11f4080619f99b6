/*
 * Queries the X server over Qt's own xcb connection: ApplicationX11Server finds that connection
 * and the root of the screen DISPLAY names, and every other function takes the resulting
 * X11Server. Each of those sends one or two requests and waits for each reply in turn, so every
 * call is a round trip to the server. A missing atom, property, window or reply ends in an empty
 * or none result, not an error.
 */
#include "gui/qt/X11Properties.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace mojitally::Gui {
namespace {

// xcb allocates each reply with malloc and leaves it to the caller, so the deleter frees it on
// every return path.
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t InternAtom(const X11Server& x, const std::string& name, bool onlyIfExists) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x.Connection,
            xcb_intern_atom(x.Connection, onlyIfExists, uint16_t(name.size()), name.data()),
            nullptr),
        &std::free);
    // With onlyIfExists set, an unknown name gives XCB_ATOM_NONE in the reply, and a missing reply
    // gives the same.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Only an atom the server knows already: a property of a name nobody made cannot exist.
xcb_atom_t ExistingAtom(const X11Server& x, const std::string& name) {
    return InternAtom(x, name, true);
}

// A property of `format` bits a value, up to 4 MB of it.
ReplyPointer<xcb_get_property_reply_t> Property(const X11Server& x, xcb_window_t window,
                                                const std::string& name, uint8_t format) {
    ReplyPointer<xcb_get_property_reply_t> none(nullptr, &std::free);
    const xcb_atom_t atom = ExistingAtom(x, name);
    if (atom == XCB_ATOM_NONE) return none;
    // The length counts 32-bit units from offset 0, so 1 << 20 units is 4 MB and a longer value
    // comes back cut short. The property is not deleted.
    ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x.Connection,
            xcb_get_property(x.Connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr),
        &std::free);
    // A property the window lacks comes back with format 0, so it also fails this check.
    if (!reply || reply->format != format) return none;
    return reply;
}

// The screen DISPLAY names (":0.1" is screen 1), which Qt's connection opened first.
int ScreenOfDisplay() {
    char* host = nullptr;
    int display = 0, screen = 0;
    // A null name makes xcb parse DISPLAY. When that fails, the screen is taken as 0.
    if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
    std::free(host);
    return screen;
}

}  // namespace

std::optional<X11Server> ApplicationX11Server() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return std::nullopt;
    X11Server x{x11->connection()};
    x.Screen = ScreenOfDisplay();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.Connection));
    // Stops at the last screen listed and never goes past it.
    for (int i = 0; i < x.Screen && screens.rem > 1; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return std::nullopt;
    x.Root = screens.data->root;
    return x;
}

std::vector<uint32_t> PropertyValues32(const X11Server& x, xcb_window_t window,
                                       const std::string& name) {
    const auto reply = Property(x, window, name, 32);
    if (!reply) return {};
    // The value's length is in bytes, so a 16-byte _NET_WORKAREA gives 4 values.
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<uint8_t> PropertyBytes(const X11Server& x, xcb_window_t window,
                                   const std::string& name) {
    const auto reply = Property(x, window, name, 8);
    if (!reply) return {};
    const auto* bytes = static_cast<const uint8_t*>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

xcb_atom_t Atom(const X11Server& x, const std::string& name) {
    return InternAtom(x, name, false);
}

// The window may be another client's, gone by now: the error is taken here, not left to Qt,
// which would print it.
bool AddEventMask(const X11Server& x, xcb_window_t window, uint32_t mask) {
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x.Connection,
                                        xcb_get_window_attributes(x.Connection, window), nullptr),
        &std::free);
    if (!attributes) return false;
    // Changing the mask replaces this connection's whole mask on the window, so the events Qt
    // already asked for are kept in it.
    const uint32_t all = attributes->your_event_mask | mask;
    // The checked request with xcb_request_check waits for the outcome and returns any error here
    // instead of queueing it as an event.
    const ReplyPointer<xcb_generic_error_t> error(
        xcb_request_check(x.Connection, xcb_change_window_attributes_checked(
                                            x.Connection, window, XCB_CW_EVENT_MASK, &all)),
        &std::free);
    return !error;
}

xcb_window_t SelectionOwner(const X11Server& x, const std::string& selection) {
    const xcb_atom_t atom = ExistingAtom(x, selection);
    if (atom == XCB_ATOM_NONE) return 0;
    const ReplyPointer<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(x.Connection, xcb_get_selection_owner(x.Connection, atom),
                                      nullptr),
        &std::free);
    return reply ? reply->owner : 0;
}

}  // namespace mojitally::Gui
