#pragma once

#include <functional>
#include <vector>

#include "gui/core/Timer.h"

namespace mojitally::TestSupport {

// A timer on a clock that moves only when the test says so. It writes down every delay asked.
class ManualTimer : public Gui::Timer {
  public:
    int64_t Now() const override { return now_; }
    void CallAfter(int milliseconds, std::function<void()> due) override {
        Delays.push_back(milliseconds);
        dueAt_ = now_ + milliseconds;
        due_ = std::move(due);
    }

    // Moves the clock on by `milliseconds`; a call that falls due by then runs, once, late by
    // whatever the step overshot.
    void Advance(int milliseconds) {
        now_ += milliseconds;
        if (!due_ || dueAt_ > now_) return;
        const std::function<void()> due = std::move(due_);
        due_ = nullptr;
        due();
    }
    bool Pending() const { return bool(due_); }

    std::vector<int> Delays;

  private:
    int64_t now_ = 1000;
    int64_t dueAt_ = 0;
    std::function<void()> due_;
};

}  // namespace mojitally::TestSupport
