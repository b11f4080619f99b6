/*
 * Combines two signs that a mapped X11 window is out of sight. Visibility events, which it adds to
 * the window's event mask, set covered_. A change to WM_STATE or _NET_WM_STATE re-reads both
 * properties into iconic_. Update calls the callback only when covered_ and iconic_ together
 * change the hidden state. The native filter is installed only once the event mask was added;
 * otherwise window_ stays 0, which tells the destructor whether to remove the filter.
 */
#include "gui/qt/X11Visibility.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

namespace mojitally::Gui {
namespace {

// ICCCM's WM_STATE: the state, then the icon window.
constexpr uint32_t IconicState = 3;

}  // namespace

X11Visibility::X11Visibility(const QWindow& window, Changed changed)
    : x_(ApplicationX11Server()), changed_(std::move(changed)) {
    // Added to the events Qt's connection already takes from the window, its property changes
    // among them.
    const auto id = xcb_window_t(window.winId());
    if (!x_ || !AddEventMask(*x_, id, XCB_EVENT_MASK_VISIBILITY_CHANGE)) return;
    window_ = id;
    wmState_ = Atom(*x_, "WM_STATE");
    netWmState_ = Atom(*x_, "_NET_WM_STATE");
    netWmStateHidden_ = Atom(*x_, "_NET_WM_STATE_HIDDEN");
    iconic_ = Iconic();
    // hidden_ starts false, so a window that is already iconic is reported at once.
    Update();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Visibility::~X11Visibility() {
    if (window_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11Visibility::Iconic() const {
    const std::vector<uint32_t> state = PropertyValues32(*x_, window_, "WM_STATE");
    if (!state.empty() && state.front() == IconicState) return true;
    const std::vector<uint32_t> netState = PropertyValues32(*x_, window_, "_NET_WM_STATE");
    return std::find(netState.begin(), netState.end(), netWmStateHidden_) != netState.end();
}

void X11Visibility::Update() {
    const bool hidden = covered_ || iconic_;
    if (hidden != hidden_) changed_(hidden_ = hidden);
}

bool X11Visibility::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client. It is cleared so that such events count
    // too.
    switch (event->response_type & 0x7F) {
        case XCB_VISIBILITY_NOTIFY: {
            const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
            if (visibility->window != window_) break;
            // A window that is only partly obscured still counts as seen.
            covered_ = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
            Update();
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->window != window_) break;
            if (property->atom != wmState_ && property->atom != netWmState_) break;
            iconic_ = Iconic();
            Update();
            break;
        }
        default:
            break;
    }
    // Every event passes on to Qt.
    return false;
}

}  // namespace mojitally::Gui
