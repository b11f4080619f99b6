/*
 * Writes an unhandled error's text to standard error and flushes it. It then shows the text in a
 * modal critical box titled with the application's name, unless DialogWanted rules the box out.
 */
#include "platform/gui/qt/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace Gui {
namespace {

bool DialogWanted() {
    const char* off = std::getenv("MOJITALLY_NO_ERROR_DIALOG");
    if (off && *off) return false;
    // qobject_cast fails both with no application object and with a bare QCoreApplication, which
    // cannot show widgets.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace

void ReportError(const std::exception& error) {
    std::fprintf(stderr, "mojitally: %s\n", error.what());
    std::fflush(stderr);
    if (DialogWanted()) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace Gui
