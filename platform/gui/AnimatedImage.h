#pragma once

#include <QMovie>
#include <QString>

#include "platform/gui/Control.h"

namespace Platform {

// An animated picture that plays forward from its first frame in an endless loop once the form
// is shown, scaled to fit the control keeping its aspect ratio, and centred. Frames are decoded
// as they are due and only the control's rectangle is repainted for each.
class AnimatedImage : public Control {
  public:
    using RepaintRequest = std::function<void(const RectF&)>;

    AnimatedImage(std::string name, PointF position, float width, float height,
                  const QString& fileName, RepaintRequest repaint);

    void Paint(QtCanvas& canvas) override;
    void Shown() override;

    // Where the current frame is drawn, in the control's coordinates.
    RectF PictureRect() const;
    const QMovie& Movie() const { return movie_; }

  private:
    QMovie movie_;
};

}  // namespace Platform
