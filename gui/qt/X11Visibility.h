#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>
#include <optional>

#include "gui/qt/X11Properties.h"

namespace mojitally::Gui {

// Tells whether one X11 window is out of sight although it stays mapped, which Qt's expose
// events do not say: other windows cover the whole of it (the server's visibility events), or
// the window manager has made it iconic. GNOME's leaves a minimised window mapped with WM_STATE
// Iconic and _NET_WM_STATE_HIDDEN, and one on another workspace mapped with WM_STATE Iconic
// alone, which Qt does not count as minimised. Elsewhere than on X11 it never reports.
class X11Visibility : public QAbstractNativeEventFilter {
  public:
    using Changed = std::function<void(bool hidden)>;

    X11Visibility(const QWindow& window, Changed changed);
    ~X11Visibility() override;
    X11Visibility(const X11Visibility&) = delete;
    X11Visibility& operator=(const X11Visibility&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // Whether the window manager's properties of the window say that it cannot be seen.
    bool Iconic() const;
    void Update();

    std::optional<X11Server> x_;
    xcb_window_t window_ = 0;
    xcb_atom_t wmState_ = XCB_ATOM_NONE;
    xcb_atom_t netWmState_ = XCB_ATOM_NONE;
    xcb_atom_t netWmStateHidden_ = XCB_ATOM_NONE;
    bool covered_ = false;
    bool iconic_ = false;
    bool hidden_ = false;
    Changed changed_;
};

}  // namespace mojitally::Gui
