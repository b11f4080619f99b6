#pragma once

#include <windows.h>

#include <vector>

#include "gui/core/Timer.h"

namespace mojitally::Gui {

// A one-shot timer on a window's WM_TIMER messages, which keep coming while the system moves
// the window; the host finds the timer of each message in `live` and hands it to Fire. The
// clock is the performance counter.
class Win32Timer : public Timer {
  public:
    Win32Timer(HWND window, UINT_PTR id, std::vector<Win32Timer*>& live);
    ~Win32Timer() override;

    int64_t Now() const override;
    void CallAfter(int milliseconds, std::function<void()> due) override;
    void Fire();
    UINT_PTR Id() const { return id_; }

  private:
    HWND window_;
    UINT_PTR id_;
    std::vector<Win32Timer*>& live_;
    std::function<void()> due_;
};

}  // namespace mojitally::Gui
