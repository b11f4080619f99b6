#pragma once

#include <dwrite.h>
#include <windows.h>
#include <wrl/client.h>

#include <vector>

#include "platform/gui/core/FormHost.h"
#include "platform/gui/core/FormLayout.h"
#include "platform/gui/core/PointerRouter.h"
#include "platform/gui/win32/Win32Timer.h"

namespace Gui {

// The one window of a form: it turns the window's messages into the form's paint and pointer
// events, and it is the form's window system. Sizes scale with the window's DPI; the form sees
// logical pixels, the screen positions stay in device pixels.
class Win32FormHost : public FormHost {
  public:
    Win32FormHost(Form& form, const FormLayout& layout);
    ~Win32FormHost() override;

    void CentreOnScreen() override;
    void Show() override;
    std::unique_ptr<Timer> CreateTimer() override;
    std::unique_ptr<FrameDecoder> OpenAnimation(const std::string& picture) override;

    void Invalidate() override;
    void Invalidate(const RectF& rect) override;
    void ProcessMessages() override;
    void Sleep(int milliseconds) override;
    void Close() override;
    bool StartSystemMove() override;
    PointF WindowPosition() const override;
    void MoveWindow(PointF topLeft) override;
    void ReportError(const std::exception& error) override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    bool HandlePointer(UINT message, LPARAM l);
    void Route(PointerAction action, MouseButton button, LPARAM l, bool secondPress);
    void Paint();
    // Sizes the window and its back buffer for `dpi`.
    void Scale(UINT dpi);
    float PixelsPerDip() const { return float(dpi_) / 96; }
    void FireTimer(UINT_PTR id);

    Form& form_;
    int width_;
    int height_;
    HWND window_ = nullptr;
    UINT dpi_ = 96;
    bool tracking_ = false;
    Microsoft::WRL::ComPtr<IDWriteBitmapRenderTarget> buffer_;
    std::vector<Win32Timer*> timers_;
    UINT_PTR nextTimer_ = 1;
};

}  // namespace Gui
