#include "gui/win32/Win32Timer.h"

#include <algorithm>

namespace mojitally::Gui {

Win32Timer::Win32Timer(HWND window, UINT_PTR id, std::vector<Win32Timer*>& live)
    : window_(window), id_(id), live_(live) {
    live_.push_back(this);
}

Win32Timer::~Win32Timer() {
    KillTimer(window_, id_);
    std::erase(live_, this);
}

int64_t Win32Timer::Now() const {
    static const int64_t frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency * 1000 + counter.QuadPart % frequency * 1000 / frequency;
}

// The system rounds shorter times up to its minimum of 10 ms.
void Win32Timer::Start(int milliseconds) {
    SetTimer(window_, id_, UINT(std::max(milliseconds, 0)), nullptr);
}

// SetTimer on a live timer starts it again with its new time, so the timer is killed only when
// the callback set no other: each of these calls is a round trip to the window server under Wine.
void Win32Timer::FireFromMessage() {
    Fire();
    if (!Pending()) KillTimer(window_, id_);
}

}  // namespace mojitally::Gui
