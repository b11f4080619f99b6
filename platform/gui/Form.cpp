/*
 * Builds a form's controls from its layout with handlers bound by name, then its Qt host. The host
 * calls PaintAll and RoutePointer, controls ask for repaints through Invalidate, and StartDrag
 * moves the window through the host's services. Creation order sets the paint order and, read
 * backwards, which control is topmost for the pointer.
 */
#include "platform/gui/Form.h"

#include <QPainter>
#include <stdexcept>

#include "platform/gui/AnimatedImage.h"
#include "platform/gui/FormHost.h"
#include "platform/gui/QtCanvas.h"

namespace Gui {
namespace {

// Edges count as outside: a control spanning 0 to 10 and a dirty part starting at 10 do not
// intersect.
bool Intersects(const RectF& a, const RectF& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

Form::Form(const FormLayout& layout, const HandlerBinder& binder)
    : OnCreate(binder.Notify(layout.OnCreate)),
      OnDestroy(binder.Notify(layout.OnDestroy)),
      OnPaint(binder.Paint(layout.OnPaint)),
      OnMouseDown(binder.Mouse(layout.OnMouseDown)),
      OnMouseMove(binder.Mouse(layout.OnMouseMove)),
      layout_(layout),
      router_(controls_, {OnMouseDown, OnMouseMove}) {
    // The router keeps references to controls_ and to the form's mouse handlers, so it sees the
    // controls added here and handlers set later.
    for (const ControlLayout& control : layout.Controls) {
        controls_.push_back(MakeControl(control, binder));
    }
    host_ = std::make_unique<FormHost>(*this, layout_);
    services_ = host_.get();
}

Form::~Form() = default;

std::unique_ptr<Control> Form::MakeControl(const ControlLayout& layout,
                                           const HandlerBinder& binder) {
    std::unique_ptr<Control> control;
    // An animated image ignores the layout's pointer setting and asks the form to repaint the
    // parts its frames change.
    if (layout.Kind == ControlKind::AnimatedImage) {
        control = std::make_unique<AnimatedImage>(
            layout.Name, layout.Position, layout.Width, layout.Height,
            QString::fromStdString(layout.Picture), [this](const RectF& r) { Invalidate(r); });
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
    // The flag is set before the handler runs, so a handler that calls Destroy again returns at
    // once.
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy();
}

void Form::Show() {
    // Centring happens on the first show only; every show tells each control, which starts an
    // animated image that has no frame yet.
    if (!shown_ && layout_.Position == WindowPosition::ScreenCenter) host_->CentreOnScreen();
    shown_ = true;
    host_->show();
    for (const auto& control : controls_) control->Shown();
}

void Form::StartDrag() {
    // A move the window system performs itself comes first; otherwise the window is placed at its
    // position when the drag began plus the offset the router reports.
    if (services_->StartSystemMove()) return;
    const PointF origin = services_->WindowPosition();
    router_.FollowPointer([this, origin](PointF offset) {
        services_->MoveWindow({origin.X + offset.X, origin.Y + offset.Y});
    });
}

void Form::RoutePointer(const PointerEvent& event) {
    try {
        router_.Route(event);
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void Form::PaintAll(QtCanvas& canvas, const RectF& dirty) {
    QPainter& painter = canvas.Painter();
    if (OnPaint) OnPaint(canvas, ClientRect());
    for (const auto& control : controls_) {
        const RectF bounds = control->Bounds();
        if (!Intersects(bounds, dirty)) continue;
        // Each control paints with its top-left at (0, 0), clipped to its bounds; restore undoes
        // both before the next control.
        painter.save();
        painter.translate(bounds.Left, bounds.Top);
        painter.setClipRect(QRectF(0, 0, bounds.Width(), bounds.Height()), Qt::IntersectClip);
        control->Paint(canvas);
        painter.restore();
    }
}

Control& Form::ControlNamed(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->Name() == name) return *control;
    }
    throw std::invalid_argument("No control named \"" + std::string(name) + "\"");
}

AnimatedImage& Form::AnimatedImageNamed(std::string_view name) const {
    if (auto* image = dynamic_cast<AnimatedImage*>(&ControlNamed(name))) return *image;
    throw std::invalid_argument("\"" + std::string(name) + "\" is no animated image");
}

QWidget& Form::Host() const {
    return *host_;
}

}  // namespace Gui
