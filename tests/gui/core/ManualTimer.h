#pragma once

#include <functional>
#include <vector>

#include "gui/core/Timer.h"

namespace mojitally::TestSupport {

// A timer on a clock that moves only when the test says so. It writes down every delay asked.
class ManualTimer : public Gui::Timer {
  public:
    int64_t Now() const override { return now_; }

    // Moves the clock on by `milliseconds`; a call that falls due by then runs, once, late by
    // whatever the step overshot.
    void Advance(int milliseconds) {
        now_ += milliseconds;
        if (Pending() && dueAt_ <= now_) Fire();
    }

    std::vector<int> Delays;

  protected:
    void Start(int milliseconds) override {
        Delays.push_back(milliseconds);
        dueAt_ = now_ + milliseconds;
    }

  private:
    int64_t now_ = 1000;
    int64_t dueAt_ = 0;
};

}  // namespace mojitally::TestSupport
