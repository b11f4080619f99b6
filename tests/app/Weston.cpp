#include "tests/app/Weston.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <stdexcept>

namespace mojitally::TestSupport {
namespace {

// The name libwayland tries when WAYLAND_DISPLAY is unset, as a desktop's compositor has it; the
// runtime folder is the test's own.
const QString Socket = "wayland-0";

}  // namespace

Weston::Weston(X11 x11) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.Path()));
    compositor_.setProcessEnvironment(environment);
    QStringList arguments{"--backend=headless-backend.so", "--socket=" + Socket, "--width=1280",
                          "--height=1024", "--log=" + QString::fromStdString(runtime_ / "log")};
    if (x11 == X11::Xwayland) arguments << "--xwayland";
    compositor_.start("weston", arguments);
    if (!compositor_.waitForStarted()) throw std::runtime_error("weston did not start");
    WaitForStart(x11);
}

Weston::~Weston() {
    compositor_.terminate();
    if (!compositor_.waitForFinished(5000)) {
        compositor_.kill();
        compositor_.waitForFinished();
    }
}

// Weston names the X display it listens on for Xwayland in its log, once it listens.
void Weston::WaitForStart(X11 x11) {
    const QString log = QString::fromStdString(runtime_ / "log");
    const QString socket = QString::fromStdString(runtime_ / Socket.toStdString());
    const QRegularExpression listening("xserver listening on display (:\\d+)");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && compositor_.state() == QProcess::Running) {
        QFile file(log);
        const QString text = file.open(QIODevice::ReadOnly) ? QString(file.readAll()) : "";
        const QString display = listening.match(text).captured(1);
        const bool ready = QFileInfo(socket).exists() && (x11 == X11::None || !display.isEmpty());
        if (ready) {
            xwayland_ = XDisplay(display);
            if (x11 == X11::Xwayland) WaitForXwaylandOutput();
            return;
        }
        QThread::msleep(20);
    }
    throw std::runtime_error("weston did not start: " +
                             QString(compositor_.readAllStandardError()).toStdString());
}

// Weston starts Xwayland when its first client comes, and Xwayland learns of the outputs a
// moment later; in a desktop session it has long been running, so the test waits for that.
void Weston::WaitForXwaylandOutput() const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        if (xwayland_.Run("xrandr", {"--listmonitors"}).contains(" 1280/")) return;
        QThread::msleep(50);
    }
    throw std::runtime_error("Xwayland shows no output");
}

QProcessEnvironment Weston::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("WAYLAND_DISPLAY", Socket);
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.Path()));
    environment.insert("XDG_SESSION_TYPE", "wayland");
    if (!xwayland_.Display().isEmpty()) environment.insert("DISPLAY", xwayland_.Display());
    return environment;
}

}  // namespace mojitally::TestSupport
