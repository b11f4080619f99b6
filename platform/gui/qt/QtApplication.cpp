/*
 * Runs Qt's event loop until the application quits. Reports unhandled errors on standard error
 * and, where DialogWanted allows, in a modal critical box.
 */
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/core/Application.h"

namespace Gui {
namespace {

// A box needs the application object on a real display.
bool DialogWanted() {
    const char* off = std::getenv("MOJITALLY_NO_ERROR_DIALOG");
    if (off && *off) return false;
    // Fails both with no application object and with a QCoreApplication, which has no widgets to
    // show a box.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms have no screen where a user could see and answer the
    // box.
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace

int RunMessageLoop() {
    return QApplication::exec();
}

void ReportError(const std::exception& error) {
    std::fprintf(stderr, "mojitally: %s\n", error.what());
    // The text is flushed before the box opens, so it is out even while the modal box waits.
    std::fflush(stderr);
    if (DialogWanted()) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace Gui
