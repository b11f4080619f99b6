/*
 * Hosts a core Form in a Win32 window and carries the form's requests for timers, repaints, moves,
 * animations and message pumping back to Windows. Attach registers the window class once, then
 * creates the window with this host as its creation parameter. WindowProc stores that pointer in
 * GWLP_USERDATA and routes each message through Handle. Handle gives pointer messages to the form
 * first, then lets the accessibility object answer, then handles painting, timers, settings, DPI
 * and destruction. Painting draws into the DIB of a DirectWrite bitmap render target and copies
 * the dirty rectangle to the screen.
 */
#include "gui/win32/Win32FormHost.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "gui/core/Form.h"
#include "gui/core/FormLayout.h"
#include "gui/core/LzwGifDecoder.h"
#include "gui/core/Placement.h"
#include "gui/win32/DesktopMotion.h"
#include "gui/win32/EmbeddedResource.h"
#include "gui/win32/Win32Accessible.h"
#include "gui/win32/Win32Application.h"
#include "gui/win32/Win32Canvas.h"
#include "gui/win32/Win32Timer.h"
#include "platform/os/OsServices.h"

namespace mojitally::Gui {
namespace {

constexpr wchar_t WindowClass[] = L"MojitallyForm";

void RegisterWindowClass(WNDPROC procedure) {
    // The function-local static runs its initialiser once per process, so later Attach calls do
    // not register again. A failed registration shows only as CreateWindowExW failing.
    static const bool registered = [&] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = WindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

DWORD StyleOf(const FormLayout& layout) {
    // A borderless form gets a bare popup, and any other border style a captioned, sizable frame.
    return layout.Border == BorderStyle::None ? WS_POPUP : WS_OVERLAPPEDWINDOW;
}

}  // namespace

void Win32FormHost::Attach(Form& form, const FormLayout& layout) {
    form_ = &form;
    // width_ and height_ keep the logical client size; Scale derives the device size from them for
    // each DPI.
    width_ = layout.ClientWidth;
    height_ = layout.ClientHeight;
    motion_ = ReadDesktopMotion();
    RegisterWindowClass(WindowProc);
    const std::wstring title(layout.Title.begin(), layout.Title.end());
    const DWORD extended = layout.StackingOrder == Stacking::StayOnTop ? WS_EX_TOPMOST : 0;
    // The size given here is replaced by Scale below. `this` reaches WindowProc through
    // CREATESTRUCTW at WM_NCCREATE.
    window_ = CreateWindowExW(extended, WindowClass, title.c_str(), StyleOf(layout), CW_USEDEFAULT,
                              CW_USEDEFAULT, width_, height_, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!window_) throw std::runtime_error("The window could not be created");
    // Messages sent during CreateWindowExW arrive before this is set, which is why Handle tests
    // accessible_ for null.
    accessible_ = std::make_unique<Win32Accessible>(window_, *form_, pixels_);
    // Scale needs window_ to read its styles and DPI, so it runs only after creation.
    Scale(GetDpiForWindow(window_));
}

Win32FormHost::~Win32FormHost() {
    if (window_) {
        // Clearing the pointer first sends WM_DESTROY and every later message to DefWindowProcW,
        // so none reach the host while it is being destroyed, and no quit is posted from here.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

LRESULT CALLBACK Win32FormHost::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Messages before WM_NCCREATE find no host and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* host =
            static_cast<Win32FormHost*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        host->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(host));
    }
    auto* host = reinterpret_cast<Win32FormHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!host) return DefWindowProcW(window, message, w, l);
    // An error in a handler must not unwind through the system.
    try {
        // Returning 0 after a reported error is the answer for whatever message failed.
        return host->Handle(message, w, l);
    } catch (const std::exception& error) {
        host->ReportError(error);
        return 0;
    }
}

LRESULT Win32FormHost::Handle(UINT message, WPARAM w, LPARAM l) {
    // Pointer messages are taken before the accessibility object sees them.
    if (HandlePointer(message, l)) return 0;
    if (accessible_) {
        if (const std::optional<LRESULT> answer = accessible_->Handle(message, w, l))
            return *answer;
    }
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // Claiming the background erased stops the system filling it, since Paint covers the
            // whole dirty area from the buffer.
            return 1;
        case WM_TIMER:
            FireTimer(w);
            return 0;
        case WM_SETTINGCHANGE:
            // Other settings, and this one after it is followed, still reach DefWindowProcW.
            if (w == SPI_SETCLIENTAREAANIMATION) FollowDesktopMotion();
            break;
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(l);
            // Only the suggested position is used. The size comes from Scale, which recomputes it
            // from the logical size, and HIWORD(w) is the new DPI.
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
            Scale(HIWORD(w));
            return 0;
        }
        case WM_DESTROY:
            // With window_ cleared, the destructor does not destroy the window again. The quit
            // ends RunWin32MessageLoop with 0.
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window_, message, w, l);
}

namespace {

// Every button's messages, a double click's as the second press of one.
struct ButtonMessage {
    UINT Message;
    PointerAction Action;
    MouseButton Button;
    bool SecondPress;
};
// HandlePointer scans this table, so a message missing from it is not routed.
constexpr ButtonMessage ButtonMessages[] = {
    {WM_LBUTTONDOWN, PointerAction::Press, MouseButton::Primary, false},
    {WM_LBUTTONUP, PointerAction::Release, MouseButton::Primary, false},
    {WM_LBUTTONDBLCLK, PointerAction::Press, MouseButton::Primary, true},
    {WM_RBUTTONDOWN, PointerAction::Press, MouseButton::Secondary, false},
    {WM_RBUTTONUP, PointerAction::Release, MouseButton::Secondary, false},
    {WM_RBUTTONDBLCLK, PointerAction::Press, MouseButton::Secondary, true},
    {WM_MBUTTONDOWN, PointerAction::Press, MouseButton::Middle, false},
    {WM_MBUTTONUP, PointerAction::Release, MouseButton::Middle, false},
    {WM_MBUTTONDBLCLK, PointerAction::Press, MouseButton::Middle, true},
};

}  // namespace

// The system tells of the pointer leaving only when asked again after each time it entered.
bool Win32FormHost::HandlePointer(UINT message, LPARAM l) {
    if (message == WM_MOUSEMOVE) {
        // tracking_ holds whether the request succeeded, and WM_MOUSELEAVE clears it so the next
        // move asks again.
        if (!tracking_) {
            TRACKMOUSEEVENT track{};
            track.cbSize = sizeof track;
            track.dwFlags = TME_LEAVE;
            track.hwndTrack = window_;
            tracking_ = TrackMouseEvent(&track);
        }
        Route(PointerAction::Move, MouseButton::Primary, l, false);
        return true;
    }
    if (message == WM_MOUSELEAVE) {
        tracking_ = false;
        // A leave carries no position.
        form_->RoutePointer({PointerAction::Leave});
        return true;
    }
    for (const ButtonMessage& button : ButtonMessages) {
        if (button.Message != message) continue;
        Route(button.Action, button.Button, l, button.SecondPress);
        return true;
    }
    return false;
}

// Client positions in logical pixels; screen positions stay the system's, as the window's do.
void Win32FormHost::Route(PointerAction action, MouseButton button, LPARAM l, bool secondPress) {
    // GET_X_LPARAM sign-extends, so a captured pointer left of or above the client area gives
    // negative positions.
    POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    const PointF client = pixels_.ToLogical(at);
    // The logical position is taken first because `at` is turned into screen coordinates in place.
    ClientToScreen(window_, &at);
    form_->RoutePointer(
        {action, button, client.X, client.Y, secondPress, float(at.x), float(at.y)});
}

void Win32FormHost::Scale(UINT dpi) {
    pixels_.SetDpi(dpi);
    // AdjustWindowRectExForDpi then grows the device client size by the frame and caption for that
    // DPI, so the client area comes out at exactly the device size.
    const int width = pixels_.ToDevice(float(width_));
    const int height = pixels_.ToDevice(float(height_));
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongW(window_, GWL_EXSTYLE)), pixels_.Dpi());
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // The old back buffer is released before one of the new size is made; failure throws out of
    // Attach or the DPI message.
    buffer_.Reset();
    if (FAILED(TextEngine::Instance().Interop().CreateBitmapRenderTarget(nullptr, UINT(width),
                                                                         UINT(height), &buffer_))) {
        throw std::runtime_error("The window's back buffer could not be created");
    }
    // The canvas lays text out in device pixels (see Win32Canvas::TextWidth).
    buffer_->SetPixelsPerDip(1);
    // FALSE skips erasing; the whole client area is repainted from the new buffer.
    InvalidateRect(window_, nullptr, FALSE);
}

// The form paints the dirty part into the back buffer, which then goes to the screen.
void Win32FormHost::Paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window_, &paint);
    HDC memory = buffer_->GetMemoryDC();
    DIBSECTION dib{};
    // The selected bitmap's DIBSECTION gives the address of its pixels, which the canvas writes
    // directly.
    GetObjectW(GetCurrentObject(memory, OBJ_BITMAP), sizeof dib, &dib);
    const RECT& dirty = paint.rcPaint;
    const PixelBuffer pixels{static_cast<uint32_t*>(dib.dsBm.bmBits), int(dib.dsBm.bmWidth),
                             int(dib.dsBm.bmHeight)};
    Win32Canvas canvas(*buffer_.Get(), pixels, pixels_.Scale(),
                       {dirty.left, dirty.top, dirty.right, dirty.bottom}, textMetrics_);
    // Pending GDI drawing is finished before the canvas touches the pixels.
    GdiFlush();
    // The canvas clips in device pixels while the form receives the dirty area in logical pixels.
    form_->PaintAll(canvas, pixels_.ToLogical(dirty));
    // Only the dirty rectangle goes to the screen, from the same place in the buffer.
    BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top,
           memory, dirty.left, dirty.top, SRCCOPY);
    EndPaint(window_, &paint);
}

// The work area of the primary monitor, which leaves out the task bar.
void Win32FormHost::CentreOnScreen() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The monitor holding screen point 0,0, falling back to the primary one.
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT window;
    GetWindowRect(window_, &window);
    const RECT& work = monitor.rcWork;
    // The window is centred by its outer size, frame included.
    const ScreenRect place =
        CentredIn({work.left, work.top, work.right - work.left, work.bottom - work.top},
                  window.right - window.left, window.bottom - window.top);
    SetWindowPos(window_, nullptr, place.X, place.Y, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void Win32FormHost::Show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    // UpdateWindow paints at once instead of waiting for the queue.
    UpdateWindow(window_);
}

std::unique_ptr<Timer> Win32FormHost::CreateTimer() {
    // Ids come from a per-host counter, so each timer gets a new one, and WM_TIMER's wParam finds
    // it again.
    return std::make_unique<Win32Timer>(window_, nextTimer_++, timers_);
}

void Win32FormHost::FireTimer(UINT_PTR id) {
    // A WM_TIMER whose id matches no timer is ignored; only the first match fires.
    for (Win32Timer* timer : timers_) {
        if (timer->Id() == id) return timer->FireFromMessage();
    }
}

// A program that changes a setting with SPIF_SENDCHANGE has Windows send every top-level window
// WM_SETTINGCHANGE with the setting's SPI_SET action.
void Win32FormHost::FollowDesktopMotion() {
    const Motion motion = ReadDesktopMotion();
    // std::exchange stores the new motion and returns the old, so the form hears only of a change.
    if (std::exchange(motion_, motion) != motion) form_->SetMotion(motion);
}

std::unique_ptr<FrameDecoder> Win32FormHost::OpenAnimation(const std::string& picture) {
    // A missing resource gives the decoder an empty view.
    return std::make_unique<LzwGifDecoder>(EmbeddedResource(picture));
}

void Win32FormHost::Invalidate(const RectF& rect) {
    const RECT device = pixels_.ToDevice(rect);
    InvalidateRect(window_, &device, FALSE);
}

// The system's move loop runs until the button is released; timers keep firing in it.
bool Win32FormHost::StartSystemMove() {
    // Capture is released so the system's move loop can take the pointer. SC_MOVE with HTCAPTION
    // drags as if the caption had been pressed, and SendMessageW returns only when the move ends.
    ReleaseCapture();
    SendMessageW(window_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    return true;
}

PointF Win32FormHost::WindowPosition() const {
    RECT window;
    GetWindowRect(window_, &window);
    // The outer window's top left in screen pixels, the same space as the screen positions Route
    // reports.
    return {float(window.left), float(window.top)};
}

void Win32FormHost::MoveWindow(PointF topLeft) {
    // std::lround rounds halves away from zero before the position is truncated to int.
    SetWindowPos(window_, nullptr, int(std::lround(topLeft.X)), int(std::lround(topLeft.Y)), 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void Win32FormHost::ProcessMessages() {
    // Lets the form keep the window responsive during its own work; a quit found is posted again
    // for RunMessageLoop.
    ProcessWin32Messages();
}

void Win32FormHost::Sleep(int milliseconds) {
    Platform::SleepMilliseconds(milliseconds);
}

void Win32FormHost::ReportError(const std::exception& error) {
    ReportWin32Error(error);
}

int Win32FormHost::RunMessageLoop() {
    return RunWin32MessageLoop();
}

}  // namespace mojitally::Gui
