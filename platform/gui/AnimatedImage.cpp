#include "platform/gui/AnimatedImage.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

#include "platform/gui/QtCanvas.h"

namespace Gui {
namespace {

std::vector<GifFrame> FramesOf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const uchar* bytes = file.map(0, file.size());
    if (!bytes) return {};
    return ScanGifFrames({reinterpret_cast<const char*>(bytes), size_t(file.size())});
}

QRect ToQRect(const GifFrame& frame) {
    return QRect(frame.Left, frame.Top, frame.Width, frame.Height);
}

}  // namespace

AnimatedImage::AnimatedImage(std::string name, PointF position, float width, float height,
                             const QString& fileName, RepaintRequest repaint)
    : Control(std::move(name), position, width, height, PointerEvents::PassThrough),
      fileName_(fileName),
      reader_(fileName),
      size_(reader_.size()),
      frames_(FramesOf(fileName)),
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
    // Letting go of the frame shown lets the reader compose the next one in place, not in a copy.
    frame_ = QImage();
    if (!reader_.read(&frame_)) {
        reader_.setFileName(fileName_);
        index_ = 0;
        if (!reader_.read(&frame_)) return;
    }
    repaint_(FormRectOf(ChangedPart(index_++)));
    timer_.start(std::max(reader_.nextImageDelay(), 10));
}

// A frame draws its own rectangle, after the one before it has cleared its rectangle when its
// disposal says so. Without the file's frame list the whole picture counts as changed.
QRect AnimatedImage::ChangedPart(size_t index) const {
    const QRect whole(QPoint(0, 0), size_);
    if (index == 0 || index >= frames_.size()) return whole;
    QRect changed = ToQRect(frames_[index]);
    if (frames_[index - 1].Disposal >= 2) changed |= ToQRect(frames_[index - 1]);
    return changed & whole;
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

}  // namespace Gui
