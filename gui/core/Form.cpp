/*
 * Builds a window's controls from its layout, binding handlers by name, and passes the host's
 * notices on to each control. Painting draws the form and then each control that meets the dirty
 * rectangle, translated and clipped inside a Save/Restore pair. Pointer events go through the
 * router, and accessibility actions replay a click; after either, handler errors are reported, not
 * thrown, and accessible state changes are announced.
 */
#include "gui/core/Form.h"

#include <stdexcept>

#include "gui/core/AnimatedImage.h"

namespace mojitally::Gui {

// Declaration order matters: the form's handlers and controls_ are constructed before router_,
// which is given them.
Form::Form(FormHost& host, const FormLayout& layout, const HandlerBinder& binder)
    : OnCreate(binder.Notify(layout.OnCreate)),
      OnDestroy(binder.Notify(layout.OnDestroy)),
      OnPaint(binder.Paint(layout.OnPaint)),
      OnMouseDown(binder.Mouse(layout.OnMouseDown)),
      OnMouseMove(binder.Mouse(layout.OnMouseMove)),
      layout_(layout),
      host_(host),
      router_(controls_, {OnMouseDown, OnMouseMove}) {
    // The host is attached before any control is made, because animated images open their picture,
    // timer and motion through it.
    host_.Attach(*this, layout_);
    for (const ControlLayout& control : layout.Controls) {
        controls_.push_back(MakeControl(control, binder));
    }
}

Form::~Form() = default;

std::unique_ptr<Control> Form::MakeControl(const ControlLayout& layout,
                                           const HandlerBinder& binder) {
    std::unique_ptr<Control> control;
    if (layout.Kind == ControlKind::AnimatedImage) {
        // The repaint callback captures this form, which owns the control through controls_, so
        // the callback never outlives it.
        control = std::make_unique<AnimatedImage>(
            layout.Name, layout.Position, layout.Width, layout.Height,
            host_.OpenAnimation(layout.Picture), host_.CreateTimer(),
            [this](const RectF& r) { Invalidate(r); }, host_.DesktopMotion());
    } else {
        control = std::make_unique<Control>(layout.Name, layout.Position, layout.Width,
                                            layout.Height, layout.Pointer);
    }
    control->OnPaint = binder.Paint(layout.OnPaint);
    control->OnMouseDown = binder.Mouse(layout.OnMouseDown);
    control->OnMouseMove = binder.Mouse(layout.OnMouseMove);
    control->OnMouseUp = binder.Mouse(layout.OnMouseUp);
    control->OnClick = binder.Notify(layout.OnClick);
    return control;
}

void Form::Create() {
    if (OnCreate) OnCreate();
}

void Form::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy();
}

void Form::Show() {
    // Only before the first show, so a window shown again keeps the place it has since been moved
    // to.
    if (!shown_ && layout_.Position == WindowPosition::ScreenCenter) host_.CentreOnScreen();
    shown_ = true;
    // Before the window shows, so that its first paint has what they show first.
    for (const auto& control : controls_) control->Shown();
    host_.Show();
}

void Form::SetOnScreen(bool onScreen) {
    for (const auto& control : controls_) control->OnScreenChanged(onScreen);
}

void Form::SetMotion(Motion motion) {
    for (const auto& control : controls_) control->MotionChanged(motion);
}

void Form::StartDrag() {
    // Otherwise the window goes to its starting position plus each offset the router reports:
    // origin (100, 50) and offset (20, -5) give (120, 45).
    if (host_.StartSystemMove()) return;
    const PointF origin = host_.WindowPosition();
    router_.FollowPointer([this, origin](PointF offset) {
        host_.MoveWindow({origin.X + offset.X, origin.Y + offset.Y});
    });
}

void Form::RoutePointer(const PointerEvent& event) {
    try {
        router_.Route(event);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    // Announced even after a throw, since a handler may have changed state before it failed.
    AnnounceStateChanges();
}

void Form::Activate(size_t index) {
    Control* control = accessible_.Part(index).Target;
    // A part with no control behind it has no action.
    if (!control) return;
    try {
        ClickControl(*control);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    AnnounceStateChanges();
}

void Form::ClickControl(Control& control) {
    // A control 80 by 40 is pressed at (40, 20).
    const MouseArgs centre{MouseButton::Primary, control.Width() / 2, control.Height() / 2};
    if (control.OnMouseDown) control.OnMouseDown(centre);
    if (control.OnMouseUp) control.OnMouseUp(centre);
    if (control.OnClick) control.OnClick();
}

void Form::AnnounceStateChanges() {
    for (const AccessibleParts::Change& change : accessible_.TakeStateChanges()) {
        if (change.FocusMoved) host_.AccessibleFocusMoved(change.Part);
        host_.AccessibleStateChanged(change.Part);
    }
}

void Form::PaintAll(Canvas& canvas, const RectF& dirty) {
    // The form's own handler always gets its whole client rectangle; only controls are skipped by
    // the dirty test.
    if (OnPaint) OnPaint(canvas, ClientRect());
    for (const auto& control : controls_) {
        const RectF bounds = control->Bounds();
        if (!Intersects(bounds, dirty)) continue;
        canvas.Save();
        canvas.Translate(bounds.Left, bounds.Top);
        // Keeps a control from drawing past its own edges onto its neighbours.
        canvas.ClipRect(control->LocalRect());
        control->Paint(canvas);
        canvas.Restore();
    }
}

Control& Form::ControlNamed(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->Name() == name) return *control;
    }
    throw std::invalid_argument("No control named \"" + std::string(name) + "\"");
}

AnimatedImage& Form::AnimatedImageNamed(std::string_view name) const {
    // A control found under that name but of another kind throws as well.
    if (auto* image = dynamic_cast<AnimatedImage*>(&ControlNamed(name))) return *image;
    throw std::invalid_argument("\"" + std::string(name) + "\" is no animated image");
}

}  // namespace mojitally::Gui
