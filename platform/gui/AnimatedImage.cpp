#include "platform/gui/AnimatedImage.h"

#include <QPainter>
#include <algorithm>

#include "platform/gui/FrameChange.h"
#include "platform/gui/QtCanvas.h"

namespace Platform {

AnimatedImage::AnimatedImage(std::string name, PointF position, float width, float height,
                             const QString& fileName, RepaintRequest repaint)
    : Control(std::move(name), position, width, height, PointerEvents::PassThrough),
      fileName_(fileName),
      reader_(fileName),
      size_(reader_.size()),
      repaint_(std::move(repaint)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { NextFrame(); });
}

void AnimatedImage::Shown() {
    if (frame_.isNull()) NextFrame();
}

// The reader composes each frame whole; after the last one it starts again from the first.
void AnimatedImage::NextFrame() {
    QImage next;
    if (!reader_.read(&next)) {
        reader_.setFileName(fileName_);
        if (!reader_.read(&next)) return;
    }
    const int delay = reader_.nextImageDelay();
    const QRect changed = ChangedRect(frame_, next);
    frame_ = std::move(next);
    if (!changed.isEmpty()) repaint_(FormRectOf(changed));
    timer_.start(std::max(delay, 10));
}

RectF AnimatedImage::PictureRect() const {
    if (size_.isEmpty()) return {};
    const double scale =
        std::min(Width() / double(size_.width()), Height() / double(size_.height()));
    const double width = size_.width() * scale;
    const double height = size_.height() * scale;
    const double left = (Width() - width) / 2;
    const double top = (Height() - height) / 2;
    return {float(left), float(top), float(left + width), float(top + height)};
}

// Smooth scaling blends each pixel with its neighbours, so the repainted part reaches one
// pixel further on every side.
RectF AnimatedImage::FormRectOf(const QRect& rect) const {
    const RectF picture = PictureRect();
    const double scale = picture.Width() / double(size_.width());
    const RectF local{float(picture.Left + rect.left() * scale - 1),
                      float(picture.Top + rect.top() * scale - 1),
                      float(picture.Left + (rect.right() + 1) * scale + 1),
                      float(picture.Top + (rect.bottom() + 1) * scale + 1)};
    return {std::max(local.Left, 0.0f) + Position.X, std::max(local.Top, 0.0f) + Position.Y,
            std::min(local.Right, Width()) + Position.X,
            std::min(local.Bottom, Height()) + Position.Y};
}

void AnimatedImage::Paint(QtCanvas& canvas) {
    if (frame_.isNull()) return;
    const RectF r = PictureRect();
    QPainter& painter = canvas.Painter();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom)), frame_);
}

}  // namespace Platform
