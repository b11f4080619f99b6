#include "gui/qt/QtFormHost.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "gui/core/Form.h"
#include "gui/core/Placement.h"
#include "gui/qt/DesktopMotionWatch.h"
#include "gui/qt/FontCoverage.h"
#include "gui/qt/MappedGifDecoder.h"
#include "gui/qt/QtAccessible.h"
#include "gui/qt/QtApplication.h"
#include "gui/qt/QtCanvas.h"
#include "gui/qt/QtGeometry.h"
#include "gui/qt/QtTimer.h"
#include "gui/qt/X11WorkArea.h"
#include "platform/os/OsServices.h"

namespace mojitally::Gui {
namespace {

Qt::WindowFlags FlagsFor(const FormLayout& layout) {
    Qt::WindowFlags flags = Qt::Window;
    if (layout.Border == BorderStyle::None) flags |= Qt::FramelessWindowHint;
    if (layout.StackingOrder == Stacking::StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

MouseButton ButtonOf(const QMouseEvent& event) {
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

// Qt hands a release outside the window to the widget that had the press, with coordinates
// outside it; the form judges every position itself.
PointerEvent ToPointerEvent(PointerAction action, const QMouseEvent& event) {
    const PointF at = ToPointF(event.position());
    const PointF screen = ToPointF(event.globalPosition());
    return {action, ButtonOf(event), at.X, at.Y, false, screen.X, screen.Y};
}

}  // namespace

QtFormHost::QtFormHost() {
    InstallAccessibility();
}

QtFormHost::~QtFormHost() = default;

void QtFormHost::Attach(Form& form, const FormLayout& layout) {
    form_ = &form;
    setWindowFlags(FlagsFor(layout));
    setWindowTitle(QString::fromStdU16String(layout.Title));
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
    setMouseTracking(true);
    // The form paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Without a window manager a new window would stay at (0, 0), so the position is set here. An
// unshown window's own screen is the one at (0, 0), whichever monitor is primary, so the primary
// one is named.
void QtFormHost::CentreOnScreen() {
    QScreen* primary = QGuiApplication::primaryScreen();
    setScreen(primary);
    const QRect area = WorkAreaOf(*primary);
    const ScreenRect place = CentredIn(ToScreenRect(area), width(), height());
    move(place.X, place.Y);
}

// The check of the fonts only writes a line on standard error: it follows the first frame. So
// does the desktop's motion, whose reading may wait on the session bus and load GIO's modules:
// the animation's first frame is the same either way, and the one after it is far off.
void QtFormHost::Show() {
    AfterFirstPaint([this] { WarnOfUncoveredCharacters(*form_); });
    AfterFirstPaint([this] { WatchDesktopMotion(); });
    show();
    WatchVisibility();
}

// Nothing of the window can be seen while it is unmapped (the window's expose events say so,
// and on Wayland once the compositor stops asking for frames), while other windows cover it
// whole (the X server says so) or while the window manager keeps it iconic, minimised or on
// another workspace (its properties of the window say so).
void QtFormHost::WatchVisibility() {
    QWindow* window = windowHandle();
    if (!window || visibility_) return;
    window->installEventFilter(this);
    visibility_ = std::make_unique<X11Visibility>(*window, [this](bool hidden) {
        hiddenOnX11_ = hidden;
        UpdateOnScreen();
    });
}

bool QtFormHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        exposed_ = windowHandle()->isExposed();
        UpdateOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void QtFormHost::UpdateOnScreen() {
    const bool onScreen = exposed_ && !hiddenOnX11_;
    if (onScreen != onScreen_) form_->SetOnScreen(onScreen_ = onScreen);
}

std::unique_ptr<Timer> QtFormHost::CreateTimer() {
    return std::make_unique<QtTimer>();
}

// Pictures embedded in the program are resources at the root of the program's bundle.
std::unique_ptr<FrameDecoder> QtFormHost::OpenAnimation(const std::string& picture) {
    return std::make_unique<MappedGifDecoder>(":/" + QString::fromStdString(picture));
}

Motion QtFormHost::DesktopMotion() const {
    return motion_ ? motion_->Current() : Motion::Full;
}

// Qt 6.4 passes the desktop's wish for fewer animations on to no program.
void QtFormHost::WatchDesktopMotion() {
    if (motion_) return;
    motion_ =
        std::make_unique<DesktopMotionWatch>([this](Motion motion) { form_->SetMotion(motion); });
    if (motion_->Current() != Motion::Full) form_->SetMotion(motion_->Current());
}

void QtFormHost::AccessibleFocusMoved(size_t part) {
    AnnounceFocus(*this, part);
}

void QtFormHost::AccessibleStateChanged(size_t part) {
    AnnounceStateChange(*this, part);
}

void QtFormHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The canvas leaves out what lies outside the clip, which Qt's own clip to the dirty region
    // does not tell it.
    painter.setClipRect(event->rect());
    PaintForm(painter, event->rect());
    // Qt puts the painted part on the screen after this returns, before the next pass of the
    // message loop.
    if (!std::exchange(painted_, true)) {
        QTimer::singleShot(0, this, [this] {
            for (const auto& work : std::exchange(afterFirstPaint_, {})) work();
        });
    }
}

void QtFormHost::PaintForm(QPainter& painter, const QRect& dirty) {
    QtCanvas canvas(painter, &textMetrics_);
    // An error in a handler must not unwind through Qt.
    try {
        form_->PaintAll(canvas, ToRectF(dirty));
    } catch (const std::exception& error) {
        form_->ReportError(error);
    }
}

void QtFormHost::AfterFirstPaint(std::function<void()> work) {
    if (painted_ && afterFirstPaint_.empty()) {
        work();
    } else {
        afterFirstPaint_.push_back(std::move(work));
    }
}

void QtFormHost::mousePressEvent(QMouseEvent* event) {
    form_->RoutePointer(ToPointerEvent(PointerAction::Press, *event));
}

// Qt gives the second press of a double click as this event alone, without a press event.
void QtFormHost::mouseDoubleClickEvent(QMouseEvent* event) {
    PointerEvent pointer = ToPointerEvent(PointerAction::Press, *event);
    pointer.SecondPressOfDoubleClick = true;
    form_->RoutePointer(pointer);
}

void QtFormHost::mouseMoveEvent(QMouseEvent* event) {
    form_->RoutePointer(ToPointerEvent(PointerAction::Move, *event));
}

void QtFormHost::mouseReleaseEvent(QMouseEvent* event) {
    form_->RoutePointer(ToPointerEvent(PointerAction::Release, *event));
}

void QtFormHost::leaveEvent(QEvent*) {
    form_->RoutePointer({PointerAction::Leave});
}

void QtFormHost::Invalidate() {
    update();
}

void QtFormHost::Invalidate(const RectF& rect) {
    update(ToAlignedQRect(rect));
}

void QtFormHost::ProcessMessages() {
    ProcessQtEvents();
}

void QtFormHost::Sleep(int milliseconds) {
    Platform::SleepMilliseconds(milliseconds);
}

void QtFormHost::Close() {
    close();
}

bool QtFormHost::StartSystemMove() {
    QWindow* window = windowHandle();
    return window && window->startSystemMove();
}

PointF QtFormHost::WindowPosition() const {
    return ToPointF(pos());
}

void QtFormHost::MoveWindow(PointF topLeft) {
    move(ToQPoint(topLeft));
}

void QtFormHost::ReportError(const std::exception& error) {
    ReportQtError(error);
}

int QtFormHost::RunMessageLoop() {
    return RunQtMessageLoop();
}

}  // namespace mojitally::Gui
