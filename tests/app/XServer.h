#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>

#include "tests/support/Xvfb.h"

namespace mojitally::TestSupport {

// An X display that tests drive through the X tools (xdotool, xwininfo, xprop, import).
class XDisplay {
  public:
    explicit XDisplay(QString display = {}) : display_(std::move(display)) {}

    const QString& Display() const { return display_; }
    // The environment with DISPLAY set to this display and no platform chosen for Qt.
    QProcessEnvironment Environment() const;

    // Runs an X tool against this display and returns its standard output.
    QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000) const;
    // The first visible window of that title, waiting for it; 0 when none came.
    qulonglong WaitForWindow(const QString& title) const;
    bool HasWindow(const QString& title) const;
    // A window's position on the screen and its size.
    QRect Geometry(qulonglong window) const;
    QImage Screenshot(qulonglong window) const;

  protected:
    QString display_;
};

// An Xvfb server of its own (XvfbServer) with the tools the window tests drive it by.
class XServer : public XDisplay {
  public:
    // `screen` as Xvfb takes it: width x height x depth.
    explicit XServer(const QString& screen = "1280x1024x24");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts openbox on this server and waits until it manages windows; false when it did not.
    bool StartWindowManager();
    // Replaces the server's resource database ("Xft.dpi: 192"), as a desktop does.
    void LoadResources(const QString& resources) const;

  private:
    XvfbServer server_;
    QProcess windowManager_;
};

}  // namespace mojitally::TestSupport
