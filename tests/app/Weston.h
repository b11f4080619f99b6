#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "tests/app/XServer.h"
#include "tests/support/TempDir.h"

namespace mojitally::TestSupport {

// A headless Weston compositor of the test's own, with a runtime folder of its own, and with
// Xwayland when asked: a Wayland desktop session without a screen. Stopped on destruction.
class Weston {
  public:
    enum class X11 { None, Xwayland };

    explicit Weston(X11 x11);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // The environment of a program started in this session: WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
    // XDG_SESSION_TYPE and, with Xwayland, DISPLAY; no platform chosen for Qt.
    QProcessEnvironment Environment() const;
    // The session's X display; empty without Xwayland.
    const XDisplay& Xwayland() const { return xwayland_; }

  private:
    void WaitForStart(X11 x11);
    void WaitForXwaylandOutput() const;

    TempDir runtime_;
    QProcess compositor_;
    XDisplay xwayland_;
};

}  // namespace mojitally::TestSupport
