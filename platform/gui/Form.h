#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gui/Control.h"
#include "platform/gui/FormLayout.h"
#include "platform/gui/HandlerTable.h"
#include "platform/gui/PointerRouter.h"

class QWidget;

namespace Platform {

class AnimatedImage;
class FormHost;
class QtCanvas;

// A window built from a layout, its handlers bound by name. It paints itself and then its
// controls in creation order, each in its own coordinates, and routes every pointer event
// itself; Qt only hosts it.
class Form {
  public:
    Form(const FormLayout& layout, const HandlerBinder& binder);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Run the creation and destruction handlers; the destruction one at most once.
    void Create();
    void Destroy();

    // Shows the window, centred on its screen the first time when the layout asks for it.
    void Show();
    // Closes the window; closing the application's last window ends its message loop.
    void Close();
    // Requests a repaint of the whole window, or of a part of it, from the message loop.
    void Invalidate();
    void Invalidate(const RectF& rect);
    // Lets the window follow the pointer until the pressed button is released.
    void StartDrag();
    // Handles every event queued so far, repaints included, then returns.
    static void ProcessMessages();

    int ClientWidth() const { return layout_.ClientWidth; }
    int ClientHeight() const { return layout_.ClientHeight; }
    RectF ClientRect() const { return {0, 0, float(ClientWidth()), float(ClientHeight())}; }

    // The parts of the window that intersect `dirty`, form first.
    void PaintAll(QtCanvas& canvas, const RectF& dirty);
    void RoutePointer(const PointerEvent& event) { router_.Route(event); }

    Control& ControlNamed(std::string_view name) const;
    AnimatedImage& AnimatedImageNamed(std::string_view name) const;
    QWidget& Host() const;

    NotifyHandler OnCreate;
    NotifyHandler OnDestroy;
    PaintHandler OnPaint;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;

  private:
    std::unique_ptr<Control> MakeControl(const ControlLayout& layout, const HandlerBinder& binder);

    FormLayout layout_;
    std::vector<std::unique_ptr<Control>> controls_;
    PointerRouter router_;
    std::unique_ptr<FormHost> host_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace Platform
