#include "gui/qt/FirstFramePainter.h"

#include <QPainter>
#include <QWidget>
#include <exception>
#include <utility>

#include "gui/core/Form.h"
#include "gui/qt/QtCanvas.h"

namespace Gui {
namespace {

constexpr double MetresPerInch = 0.0254;

// An image that paints as the widget's back buffer does: its format, device pixels and logical
// resolution, which sizes the fonts.
QImage BlankFrameFor(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(qRound(widget.logicalDpiX() / MetresPerInch));
    image.setDotsPerMeterY(qRound(widget.logicalDpiY() / MetresPerInch));
    return image;
}

bool Fits(const QImage& frame, const QWidget& widget) {
    return frame.devicePixelRatio() == widget.devicePixelRatioF() &&
           frame.deviceIndependentSize() == QSizeF(widget.size()) &&
           frame.logicalDpiX() == widget.logicalDpiX() &&
           frame.logicalDpiY() == widget.logicalDpiY();
}

}  // namespace

void FirstFramePainter::Start(Form& form, const QWidget& widget, TextMetricsCache& metrics) {
    painting_ =
        std::async(std::launch::async, [&form, &metrics, frame = BlankFrameFor(widget)]() mutable {
            QPainter painter(&frame);
            painter.setClipRect(QRectF(QPointF(0, 0), frame.deviceIndependentSize()));
            QtCanvas canvas(painter, &metrics);
            // A handler's error is left to the paint on the main thread, which reports it.
            try {
                form.PaintAll(canvas, form.ClientRect());
            } catch (const std::exception&) {
                return QImage();
            }
            painter.end();
            return std::move(frame);
        });
}

void FirstFramePainter::Finish() {
    if (painting_.valid()) frame_ = painting_.get();
}

bool FirstFramePainter::DrawOnce(QPainter& painter, const QWidget& widget) {
    const QImage frame = std::exchange(frame_, QImage());
    if (frame.isNull() || !Fits(frame, widget)) return false;
    painter.drawImage(QPointF(0, 0), frame);
    return true;
}

}  // namespace Gui
