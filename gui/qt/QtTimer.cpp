#include "gui/qt/QtTimer.h"

namespace mojitally::Gui {

QtTimer::QtTimer() {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // A copy, so that the callback may set the next one.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const std::function<void()> due = due_;
        if (due) due();
    });
}

void QtTimer::CallAfter(int milliseconds, std::function<void()> due) {
    due_ = std::move(due);
    timer_.start(milliseconds);
}

}  // namespace mojitally::Gui
