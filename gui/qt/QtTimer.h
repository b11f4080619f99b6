#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "gui/core/Timer.h"

namespace mojitally::Gui {

// A precise single-shot QTimer and the monotonic clock Qt keeps.
class QtTimer : public Timer {
  public:
    QtTimer();

    int64_t Now() const override { return clock_.elapsed(); }

  protected:
    void Start(int milliseconds) override;

  private:
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace mojitally::Gui
