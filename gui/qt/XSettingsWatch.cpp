/*
 * Reports, through the `changed` callback, each change in what the XSETTINGS manager of the
 * program's X screen publishes. The constructor names the manager's selection, its settings
 * property and the MANAGER message, then selects structure events on the root window. It then
 * finds the current manager with WatchManager and installs itself as a Qt native event filter.
 * nativeEventFilter re-runs WatchManager whenever a manager goes or a new one announces itself.
 * manager_ is the state the two share, and 0 stands for no manager. Without an X server, no filter
 * is installed and nothing is ever reported.
 */
#include "gui/qt/XSettingsWatch.h"

#include <QCoreApplication>
#include <string>
#include <utility>

namespace mojitally::Gui {

// A new manager announces itself to the clients of its screen with a MANAGER message to the root
// window, which goes to those that take the root's structure events.
XSettingsWatch::XSettingsWatch(std::function<void()> changed)
    : x_(ApplicationX11Server()), changed_(std::move(changed)) {
    // Off X11 the atoms stay XCB_ATOM_NONE and no filter is installed.
    if (!x_) return;
    // The selection is per screen: on screen 0 its name is "_XSETTINGS_S0".
    selection_ = Atom(*x_, "_XSETTINGS_S" + std::to_string(x_->Screen));
    settings_ = Atom(*x_, "_XSETTINGS_SETTINGS");
    managerMessage_ = Atom(*x_, "MANAGER");
    // Root events are selected before the owner is looked up, so that a manager starting after the
    // lookup is still seen through its MANAGER message.
    AddEventMask(*x_, x_->Root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    WatchManager();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The filter is removed only if it was installed, and only while the application object still
// exists.
XSettingsWatch::~XSettingsWatch() {
    if (x_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

// A manager that goes between the two requests leaves none to watch.
void XSettingsWatch::WatchManager() {
    // A zero result counts as no manager, and every check in nativeEventFilter skips it.
    manager_ = SelectionOwner(*x_, "_XSETTINGS_S" + std::to_string(x_->Screen));
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    if (manager_ && !AddEventMask(*x_, manager_, mask)) manager_ = 0;
}

bool XSettingsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Only xcb events are examined; any other native event type passes through untouched.
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent with SendEvent, as MANAGER client messages are. Masking it
    // lets those events match their type.
    switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (manager_ && property->window == manager_ && property->atom == settings_) changed_();
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (manager_ && destroyed->window == manager_) {
                // The manager's window is gone, so the owner is looked up again: this finds a
                // successor or none, and the settings are reported changed either way.
                WatchManager();
                changed_();
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // In a MANAGER message, data32[1] holds the selection atom, so only the manager of
            // this screen's selection is taken.
            if (client->window == x_->Root && client->type == managerMessage_ &&
                client->data.data32[1] == selection_) {
                WatchManager();
                changed_();
            }
            break;
        }
        default:
            break;
    }
    // Every event is left for Qt to process as well.
    return false;
}

}  // namespace mojitally::Gui
