#include "gui/qt/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace mojitally::Gui {

void ChoosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    // Outside a Wayland session, or without X11 in it, Qt's own choice stands.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    // Qt tries the platforms of the list in turn.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

}  // namespace mojitally::Gui
