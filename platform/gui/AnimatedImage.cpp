#include "platform/gui/AnimatedImage.h"

#include <QPainter>
#include <algorithm>

#include "platform/gui/QtCanvas.h"

namespace Platform {

AnimatedImage::AnimatedImage(std::string name, PointF position, float width, float height,
                             const QString& fileName, RepaintRequest repaint)
    : Control(std::move(name), position, width, height, PointerEvents::PassThrough),
      movie_(fileName) {
    movie_.setCacheMode(QMovie::CacheNone);
    QObject::connect(&movie_, &QMovie::frameChanged,
                     [this, repaint = std::move(repaint)](int) { repaint(Bounds()); });
}

void AnimatedImage::Shown() {
    if (movie_.state() == QMovie::NotRunning) movie_.start();
}

RectF AnimatedImage::PictureRect() const {
    const QSize size = movie_.frameRect().size();
    if (size.isEmpty()) return {};
    const double scale = std::min(Width() / double(size.width()), Height() / double(size.height()));
    const double width = size.width() * scale;
    const double height = size.height() * scale;
    const double left = (Width() - width) / 2;
    const double top = (Height() - height) / 2;
    return {float(left), float(top), float(left + width), float(top + height)};
}

void AnimatedImage::Paint(QtCanvas& canvas) {
    const QImage frame = movie_.currentImage();
    if (frame.isNull()) return;
    const RectF r = PictureRect();
    QPainter& painter = canvas.Painter();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom)), frame);
}

}  // namespace Platform
