#pragma once

#include <functional>
#include <string>

#include "gui/core/Canvas.h"
#include "gui/core/Motion.h"

namespace mojitally::Gui {

enum class MouseButton { Primary, Secondary, Middle, Other };

// A pointer event as a handler sees it, in the coordinates of the form or control it went to.
struct MouseArgs {
    MouseButton Button = MouseButton::Primary;
    float X = 0;
    float Y = 0;
};

using NotifyHandler = std::function<void()>;
using PaintHandler = std::function<void(Canvas&, const RectF&)>;
using MouseHandler = std::function<void(const MouseArgs&)>;

struct PointF {
    float X = 0;
    float Y = 0;
};

enum class PointerEvents { Take, PassThrough };

// A child control of a form: a rectangle that paints itself and may take pointer events. It is
// no window of its own; the form paints it and routes the pointer to it.
class Control {
  public:
    Control(std::string name, PointF position, float width, float height, PointerEvents pointer);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool TakesPointer() const { return pointer_ == PointerEvents::Take; }
    // Where the control lies in its form's client area.
    RectF Bounds() const;
    // The control's own rectangle, (0, 0) at its top-left corner.
    RectF LocalRect() const { return {0, 0, width_, height_}; }

    // Paints the control in its own coordinates.
    virtual void Paint(Canvas& canvas);
    // The form has been shown.
    virtual void Shown() {}
    // The window has become visible on the screen, or has been minimised or wholly covered.
    virtual void OnScreenChanged(bool /*onScreen*/) {}
    // The desktop has asked for fewer animations, or no longer does.
    virtual void MotionChanged(Motion /*motion*/) {}

    // Handlers receive the control's own coordinates.
    PointF Position;
    PaintHandler OnPaint;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;
    NotifyHandler OnClick;

  private:
    std::string name_;
    float width_;
    float height_;
    PointerEvents pointer_;
};

}  // namespace mojitally::Gui
