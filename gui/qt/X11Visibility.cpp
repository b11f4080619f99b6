#include "gui/qt/X11Visibility.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

#include "gui/qt/X11Properties.h"

namespace mojitally::Gui {

X11Visibility::X11Visibility(const QWindow& window, Changed changed)
    : changed_(std::move(changed)) {
    const std::optional<X11Server> x = ApplicationX11Server();
    // Added to the events Qt's connection already takes from the window.
    if (!x || !AddEventMask(*x, xcb_window_t(window.winId()), XCB_EVENT_MASK_VISIBILITY_CHANGE)) {
        return;
    }
    window_ = unsigned(window.winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Visibility::~X11Visibility() {
    if (window_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11Visibility::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
    if (visibility->window == window_) {
        changed_(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
    }
    return false;
}

}  // namespace mojitally::Gui
