#pragma once

#include <dwrite.h>
#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/FormHost.h"
#include "gui/core/PointerRouter.h"
#include "gui/core/TextMetricsCache.h"
#include "gui/win32/DevicePixels.h"
#include "gui/win32/Win32Accessible.h"

namespace mojitally::Gui {

class Win32Timer;

// The one window of a form: it turns the window's messages into the form's paint and pointer
// events, and it is the form's window system. Sizes scale with the window's DPI; the form sees
// logical pixels, the screen positions stay in device pixels.
class Win32FormHost : public FormHost {
  public:
    Win32FormHost() = default;
    ~Win32FormHost() override;
    Win32FormHost(const Win32FormHost&) = delete;
    Win32FormHost& operator=(const Win32FormHost&) = delete;

    void Attach(Form& form, const FormLayout& layout) override;

    void CentreOnScreen() override;
    void Show() override;
    std::unique_ptr<Timer> CreateTimer() override;
    std::unique_ptr<FrameDecoder> OpenAnimation(const std::string& picture) override;
    // Read when the form is attached, and again each time Windows announces a change.
    Motion DesktopMotion() const override { return motion_; }

    void Invalidate() override { InvalidateRect(window_, nullptr, FALSE); }
    void Invalidate(const RectF& rect) override;
    void ProcessMessages() override;
    void Sleep(int milliseconds) override;
    void Close() override {
        if (window_) DestroyWindow(window_);
    }
    bool StartSystemMove() override;
    PointF WindowPosition() const override;
    void MoveWindow(PointF topLeft) override;
    void ReportError(const std::exception& error) override;
    int RunMessageLoop() override;
    void AccessibleFocusMoved(size_t part) override {
        if (accessible_) accessible_->FocusMoved(part);
    }
    void AccessibleStateChanged(size_t part) override {
        if (accessible_) accessible_->StateChanged(part);
    }

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    bool HandlePointer(UINT message, LPARAM l);
    void Route(PointerAction action, MouseButton button, LPARAM l, bool secondPress);
    void Paint();
    // Sizes the window and its back buffer for `dpi`.
    void Scale(UINT dpi);
    void FireTimer(UINT_PTR id);
    void FollowDesktopMotion();

    Form* form_ = nullptr;
    Motion motion_ = Motion::Full;
    int width_ = 0;
    int height_ = 0;
    HWND window_ = nullptr;
    DevicePixels pixels_;
    bool tracking_ = false;
    Microsoft::WRL::ComPtr<IDWriteBitmapRenderTarget> buffer_;
    TextMetricsCache textMetrics_;
    std::vector<Win32Timer*> timers_;
    UINT_PTR nextTimer_ = 1;
    std::unique_ptr<Win32Accessible> accessible_;
};

}  // namespace mojitally::Gui
