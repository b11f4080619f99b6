/*
 * Adapts Qt's widget events to the form: each paint and pointer event is turned into the form's
 * own types and handed over, and exceptions from handlers are caught and reported rather than
 * unwinding through Qt. The window's frame, stacking, title and fixed size come from the layout
 * when the widget is made.
 */
#include "platform/gui/FormHost.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/gui/ErrorReport.h"
#include "platform/gui/Form.h"
#include "platform/gui/QtCanvas.h"

namespace Platform {
namespace {

Qt::WindowFlags FlagsFor(const FormLayout& layout) {
    Qt::WindowFlags flags = Qt::Window;
    if (layout.Border == BorderStyle::None) flags |= Qt::FramelessWindowHint;
    if (layout.StackingOrder == Stacking::StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

MouseButton ButtonOf(const QMouseEvent& event) {
    // Qt gives a move event no button, so moves carry MouseButton::Other.
    switch (event.button()) {
        case Qt::LeftButton:
            return MouseButton::Primary;
        case Qt::RightButton:
            return MouseButton::Secondary;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Other;
    }
}

PointerEvent ToPointerEvent(PointerAction action, const QMouseEvent& event) {
    const QPointF at = event.position();
    return {action, ButtonOf(event), float(at.x()), float(at.y()), false};
}

// An error in a handler is reported and the program goes on; it must not unwind through Qt.
template <class Action>
void Guarded(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

}  // namespace

FormHost::FormHost(Form& form, const FormLayout& layout)
    : QWidget(nullptr, FlagsFor(layout)), form_(form) {
    setWindowTitle(QString::fromStdU16String(layout.Title));
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
    // Moves arrive even with no button pressed, so hovering reaches the handlers.
    setMouseTracking(true);
    // The form paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Without a window manager a new window would stay at (0, 0), so the position is set here.
void FormHost::CentreOnScreen() {
    // For example, a screen 1920 pixels wide and a window 400 wide put the left edge at 760.
    const QRect screen = this->screen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
}

void FormHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtCanvas canvas(painter);
    const QRectF dirty = event->rect();
    // Right and bottom are left plus width and top plus height, matching RectF's exclusive edges.
    const RectF rect{float(dirty.left()), float(dirty.top()), float(dirty.right()),
                     float(dirty.bottom())};
    Guarded([&] { form_.PaintAll(canvas, rect); });
}

void FormHost::Route(const PointerEvent& event) {
    Guarded([&] { form_.RoutePointer(event); });
}

void FormHost::mousePressEvent(QMouseEvent* event) {
    Route(ToPointerEvent(PointerAction::Press, *event));
}

void FormHost::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports a double click in place of the second press; marking it keeps the router from
    // starting a click with it.
    PointerEvent pointer = ToPointerEvent(PointerAction::Press, *event);
    pointer.SecondPressOfDoubleClick = true;
    Route(pointer);
}

void FormHost::mouseMoveEvent(QMouseEvent* event) {
    Route(ToPointerEvent(PointerAction::Move, *event));
}

void FormHost::mouseReleaseEvent(QMouseEvent* event) {
    Route(ToPointerEvent(PointerAction::Release, *event));
}

void FormHost::leaveEvent(QEvent*) {
    // A leave carries the default button and position (0, 0); the router sends it to the form's
    // move handler.
    Route({PointerAction::Leave});
}

}  // namespace Platform
