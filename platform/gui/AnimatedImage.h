#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTimer>
#include <vector>

#include "platform/gui/Control.h"
#include "platform/gui/GifFrames.h"

namespace Gui {

// An animated picture that plays forward from its first frame in an endless loop once the form
// is shown, scaled to fit the control keeping its aspect ratio, and centred. Frames are decoded
// as they fall due, and for each only the part of the control that changed is repainted.
class AnimatedImage : public Control {
  public:
    using RepaintRequest = std::function<void(const RectF&)>;

    AnimatedImage(std::string name, PointF position, float width, float height,
                  const QString& fileName, RepaintRequest repaint);

    void Paint(QtCanvas& canvas) override;
    void Shown() override;

    // Where the frames are drawn, in the control's coordinates.
    RectF PictureRect() const;
    const QImage& CurrentFrame() const { return frame_; }

  private:
    void NextFrame();
    // The part of the picture that frame `index` changes.
    QRect ChangedPart(size_t index) const;
    // `rect` of a frame as a rectangle of the form.
    RectF FormRectOf(const QRect& rect) const;

    QString fileName_;
    QImageReader reader_;
    QSize size_;
    std::vector<GifFrame> frames_;
    size_t index_ = 0;
    QTimer timer_;
    QImage frame_;
    RepaintRequest repaint_;
};

}  // namespace Gui
