/*
 * Starts the clock that Now reads, and arms a precise single-shot timer whose timeout calls Fire.
 */
#include "gui/qt/QtTimer.h"

namespace mojitally::Gui {

QtTimer::QtTimer() {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void QtTimer::Start(int milliseconds) {
    timer_.start(milliseconds);
}

}  // namespace mojitally::Gui
