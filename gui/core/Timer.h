#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace mojitally::Gui {

// A one-shot timer of the window system: the callback runs on the user-interface thread from
// its message loop. The timer keeps the callback; a host's timer only starts the system's timer
// and calls Fire when it falls due.
class Timer {
  public:
    virtual ~Timer() = default;

    // Milliseconds on a clock that only goes forward, the one the timer keeps.
    virtual int64_t Now() const = 0;
    // Calls `due` once, `milliseconds` from now; replaces a call still pending.
    void CallAfter(int milliseconds, std::function<void()> due) {
        due_ = std::move(due);
        Start(milliseconds);
    }
    // Whether a call is still to come.
    bool Pending() const { return bool(due_); }

  protected:
    // Starts the system's timer, or starts it again, to fall due `milliseconds` from now.
    virtual void Start(int milliseconds) = 0;
    // Runs the pending call, taken out first, so that it may set the next one.
    void Fire() {
        const std::function<void()> due = std::move(due_);
        due_ = nullptr;
        if (due) due();
    }

  private:
    std::function<void()> due_;
};

}  // namespace mojitally::Gui
