/*
 * Wraps the Qt calls the rest of the program needs. It runs and pumps the message loop, and
 * reports an unhandled error on standard error and, where a widget application runs on a real
 * display, in a message box.
 */
#include "gui/qt/QtApplication.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/core/ErrorDialog.h"

namespace mojitally::Gui {
namespace {

// A box needs the application object on a real display.
bool DialogWanted() {
    if (ErrorDialogsSwitchedOff()) return false;
    // A QCoreApplication or QGuiApplication cannot show widgets, and with no application at all
    // the cast also yields null.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms draw to no screen a user sees.
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace

int RunQtMessageLoop() {
    return QApplication::exec();
}

void ProcessQtEvents() {
    QCoreApplication::processEvents();
}

void ReportQtError(const std::exception& error) {
    WriteErrorLine(error);
    if (DialogWanted()) {
        const ErrorDialogText text = ErrorDialogFor(error, mojitally::UserLanguage());
        QMessageBox::critical(nullptr, QString::fromStdU16String(text.Title),
                              QString::fromStdU16String(text.Message));
    }
}

}  // namespace mojitally::Gui
