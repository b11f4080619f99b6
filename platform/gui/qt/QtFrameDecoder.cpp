#include "platform/gui/qt/QtFrameDecoder.h"

namespace Gui {

// The first frame is decoded on another thread while the window is made and shown; until it
// is taken, only that thread uses the reader.
QtFrameDecoder::QtFrameDecoder(const QString& fileName)
    : fileName_(fileName), file_(fileName), reader_(fileName), size_(reader_.size()) {
    if (file_.open(QIODevice::ReadOnly)) {
        if (const uchar* bytes = file_.map(0, file_.size())) {
            bytes_ = {reinterpret_cast<const char*>(bytes), size_t(file_.size())};
        }
    }
    first_ = std::async(std::launch::async, [this] {
        Decoded first;
        Read(first.Image, first.Delay);
        return first;
    });
}

bool QtFrameDecoder::ReadNextFrame() {
    if (first_.valid()) {
        Decoded first = first_.get();
        frame_ = std::move(first.Image);
        delay_ = first.Delay;
        return !frame_.isNull();
    }
    // Letting go of the frame shown lets the reader compose the next one in place, not in a copy.
    frame_ = QImage();
    return Read(frame_, delay_);
}

bool QtFrameDecoder::Read(QImage& image, int& delay) {
    if (!reader_.read(&image)) {
        image = QImage();
        return false;
    }
    if (image.format() != QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32);
    delay = reader_.nextImageDelay();
    return true;
}

void QtFrameDecoder::Rewind() {
    if (first_.valid()) first_.wait();
    first_ = {};
    reader_.setFileName(fileName_);
}

ImageView QtFrameDecoder::Frame() const {
    if (frame_.isNull()) return {};
    return {reinterpret_cast<const uint32_t*>(frame_.constBits()), frame_.width(), frame_.height()};
}

}  // namespace Gui
