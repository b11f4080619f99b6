#include "platform/gui/qt/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace Gui {

void ChoosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    // Qt tries the platforms of the list in turn.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

}  // namespace Gui
