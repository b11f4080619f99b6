#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <functional>
#include <optional>

#include "gui/qt/X11Properties.h"

namespace mojitally::Gui {

// Tells when what the XSETTINGS manager of the program's X screen publishes may have changed:
// the manager rewrote its settings, another one took over, or it went. Off X11 it never reports.
class XSettingsWatch : public QAbstractNativeEventFilter {
  public:
    explicit XSettingsWatch(std::function<void()> changed);
    ~XSettingsWatch() override;
    XSettingsWatch(const XSettingsWatch&) = delete;
    XSettingsWatch& operator=(const XSettingsWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // Takes the property changes and the end of the manager's window, when there is a manager.
    void WatchManager();

    std::optional<X11Server> x_;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t settings_ = XCB_ATOM_NONE;
    xcb_atom_t managerMessage_ = XCB_ATOM_NONE;
    xcb_window_t manager_ = 0;
    std::function<void()> changed_;
};

}  // namespace mojitally::Gui
