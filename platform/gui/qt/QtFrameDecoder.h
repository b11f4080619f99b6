#pragma once

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <future>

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
    struct Decoded {
        QImage Image;
        int Delay = 0;
    };

    // Reads the next frame into `image` and its delay into `delay`; an empty image when it fails.
    bool Read(QImage& image, int& delay);

    QString fileName_;
    QFile file_;
    std::string_view bytes_;
    QImageReader reader_;
    QSize size_;
    QImage frame_;
    int delay_ = 0;
    // The first frame while it is being decoded; destroyed, so waited for, before the reader.
    std::future<Decoded> first_;
};

}  // namespace Gui
