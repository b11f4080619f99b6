#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/core/Accessible.h"
#include "gui/core/Control.h"
#include "gui/core/FormHost.h"
#include "gui/core/FormLayout.h"
#include "gui/core/HandlerBinder.h"
#include "gui/core/PointerRouter.h"

namespace mojitally::Gui {

class AnimatedImage;

// A window built from a layout, its handlers bound by name. It paints itself and then its
// controls in creation order, each in its own coordinates, and routes every pointer event
// itself; the window system only hosts it, through the host it is given, which outlives it.
class Form {
  public:
    Form(FormHost& host, const FormLayout& layout, const HandlerBinder& binder);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Run the creation and destruction handlers; the destruction one at most once.
    void Create();
    void Destroy();

    // Shows the window, centred on its screen the first time when the layout asks for it.
    void Show();
    // From the host: whether any of the window can be seen. A form counts as on the screen until
    // its host says otherwise; controls do no work for a window nobody can see.
    void SetOnScreen(bool onScreen);
    // From the host: how much the desktop now lets windows move, when that changes after the
    // form was made (FormHost::DesktopMotion).
    void SetMotion(Motion motion);
    // See FormHost.
    void Close() { host_.Close(); }
    void Invalidate() { host_.Invalidate(); }
    void Invalidate(const RectF& rect) { host_.Invalidate(rect); }
    void ProcessMessages() { host_.ProcessMessages(); }
    void Sleep(int milliseconds) { host_.Sleep(milliseconds); }
    std::unique_ptr<Timer> CreateTimer() { return host_.CreateTimer(); }
    // From a press handler: the window follows the pointer, the grabbed point staying under it,
    // until the pressed button is released. The window system moves it where it can; elsewhere
    // the form moves it itself.
    void StartDrag();

    int ClientWidth() const { return layout_.ClientWidth; }
    int ClientHeight() const { return layout_.ClientHeight; }
    RectF ClientRect() const { return {0, 0, float(ClientWidth()), float(ClientHeight())}; }

    // The parts of the window that intersect `dirty`, form first.
    void PaintAll(Canvas& canvas, const RectF& dirty);
    // Where every pointer event of the window enters; an error that leaves a handler is
    // reported, and the program goes on.
    void RoutePointer(const PointerEvent& event);
    void ReportError(const std::exception& error) { host_.ReportError(error); }

    // How assistive technology is to see the form; the host presents it.
    void Describe(AccessibleDescription description) { accessible_.Reset(std::move(description)); }
    const AccessibleParts& Accessible() const { return accessible_; }
    // Assistive technology's action on part `index`: what a click on its control does (press,
    // release and click at its centre with the primary button). An error is reported.
    void Activate(size_t index);

    Control& ControlNamed(std::string_view name) const;
    AnimatedImage& AnimatedImageNamed(std::string_view name) const;

    NotifyHandler OnCreate;
    NotifyHandler OnDestroy;
    PaintHandler OnPaint;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;

  private:
    std::unique_ptr<Control> MakeControl(const ControlLayout& layout, const HandlerBinder& binder);
    void ClickControl(Control& control);
    // Tells the host of every part whose state changed since it was last told, and of the
    // accessible focus that moved with it.
    void AnnounceStateChanges();

    FormLayout layout_;
    FormHost& host_;
    std::vector<std::unique_ptr<Control>> controls_;
    PointerRouter router_;
    AccessibleParts accessible_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace mojitally::Gui
