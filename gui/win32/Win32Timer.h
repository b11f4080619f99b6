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
    // From the window's WM_TIMER of this timer.
    void FireFromMessage();
    UINT_PTR Id() const { return id_; }

  protected:
    void Start(int milliseconds) override;

  private:
    HWND window_;
    UINT_PTR id_;
    std::vector<Win32Timer*>& live_;
};

}  // namespace mojitally::Gui
