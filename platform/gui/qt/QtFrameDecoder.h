#pragma once

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "platform/gui/core/FrameDecoder.h"

namespace Gui {

// The frames of a picture as Qt's image reader composes them; the file itself mapped, not read.
class QtFrameDecoder : public FrameDecoder {
  public:
    explicit QtFrameDecoder(const QString& fileName);

    std::string_view FileBytes() const override { return bytes_; }
    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }
    bool ReadNextFrame() override;
    void Rewind() override;
    ImageView Frame() const override;
    int FrameDelay() const override { return delay_; }

  private:
    QString fileName_;
    QFile file_;
    std::string_view bytes_;
    QImageReader reader_;
    QSize size_;
    QImage frame_;
    int delay_ = 0;
};

}  // namespace Gui
