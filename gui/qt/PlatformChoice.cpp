#include "gui/qt/PlatformChoice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace mojitally::Gui {
namespace {

// Where libwayland looks for the compositor: WAYLAND_DISPLAY, a path or a name in the runtime
// folder. Unset, it would try "wayland-0", which in a session forced onto X11 is the compositor
// the user meant to avoid.
QByteArray WaylandSocketPath() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty() || name.startsWith('/')) return name;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + name;
}

// Whether a compositor listens where WAYLAND_DISPLAY points; a socket handed down in
// WAYLAND_SOCKET is one already connected.
bool WaylandReachable() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return true;
    const QByteArray path = WaylandSocketPath();
    sockaddr_un address{};
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

}  // namespace

void ChoosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    // Without X11, Qt's own choice stands.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    // Qt tries the platforms of the list in turn. Without a compositor to fall back on, Wayland
    // stays out of the list: Qt would try it first in a session that calls itself Wayland, and
    // say on standard error that it failed.
    qputenv("QT_QPA_PLATFORM",
            WaylandReachable() ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("xcb"));
}

}  // namespace mojitally::Gui
