#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gui/core/FormHost.h"
#include "gui/core/FormLayout.h"
#include "gui/core/TextMetricsCache.h"
#include "gui/qt/FormWidget.h"
#include "gui/qt/X11Visibility.h"

namespace mojitally::Gui {

class DesktopMotionWatch;

// The one Qt widget of a form: it receives every paint and pointer event of the window and
// hands it to the form, which decides what happens, and it is the form's window system.
class QtFormHost : public FormWidget, public FormHost {
  public:
    QtFormHost();
    ~QtFormHost() override;

    void Attach(Form& form, const FormLayout& layout) override;
    void CentreOnScreen() override;
    void Show() override;
    std::unique_ptr<Timer> CreateTimer() override;
    std::unique_ptr<FrameDecoder> OpenAnimation(const std::string& picture) override;
    Motion DesktopMotion() const override;
    void AccessibleFocusMoved(size_t part) override;
    void AccessibleStateChanged(size_t part) override;

    void Invalidate() override;
    void Invalidate(const RectF& rect) override;
    void ProcessMessages() override;
    void Sleep(int milliseconds) override;
    void Close() override;
    bool StartSystemMove() override;
    PointF WindowPosition() const override;
    void MoveWindow(PointF topLeft) override;
    void ReportError(const std::exception& error) override;
    int RunMessageLoop() override;

    Form& HostedForm() const override { return *form_; }
    // Runs `work` once the window's first paint is on the screen: for what the first frame need
    // not wait for.
    void AfterFirstPaint(std::function<void()> work);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // Paints the part `dirty` of the form.
    void PaintForm(QPainter& painter, const QRect& dirty);
    // Follows whether any of the window can be seen.
    void WatchVisibility();
    // Tells the form whether any of the window can be seen, when that changes.
    void UpdateOnScreen();
    // Reads how much the desktop lets windows move, tells the form, and follows it.
    void WatchDesktopMotion();

    Form* form_ = nullptr;
    std::unique_ptr<DesktopMotionWatch> motion_;
    std::unique_ptr<X11Visibility> visibility_;
    TextMetricsCache textMetrics_;
    std::vector<std::function<void()>> afterFirstPaint_;
    bool painted_ = false;
    bool exposed_ = true;
    bool hiddenOnX11_ = false;
    bool onScreen_ = true;
};

}  // namespace mojitally::Gui
