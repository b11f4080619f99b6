#pragma once

#include <cstdint>
#include <functional>

namespace mojitally::Gui {

// A one-shot timer of the window system: the callback runs on the user-interface thread from
// its message loop.
class Timer {
  public:
    virtual ~Timer() = default;

    // Milliseconds on a clock that only goes forward, the one the timer keeps.
    virtual int64_t Now() const = 0;
    // Calls `due` once, `milliseconds` from now; replaces a call still pending.
    virtual void CallAfter(int milliseconds, std::function<void()> due) = 0;
};

}  // namespace mojitally::Gui
