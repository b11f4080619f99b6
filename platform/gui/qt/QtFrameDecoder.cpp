#include "platform/gui/qt/QtFrameDecoder.h"

namespace Gui {

QtFrameDecoder::QtFrameDecoder(const QString& fileName)
    : fileName_(fileName), file_(fileName), reader_(fileName), size_(reader_.size()) {
    if (!file_.open(QIODevice::ReadOnly)) return;
    if (const uchar* bytes = file_.map(0, file_.size())) {
        bytes_ = {reinterpret_cast<const char*>(bytes), size_t(file_.size())};
    }
}

bool QtFrameDecoder::ReadNextFrame() {
    // Letting go of the frame shown lets the reader compose the next one in place, not in a copy.
    frame_ = QImage();
    if (!reader_.read(&frame_)) {
        frame_ = QImage();
        return false;
    }
    if (frame_.format() != QImage::Format_ARGB32) frame_.convertTo(QImage::Format_ARGB32);
    delay_ = reader_.nextImageDelay();
    return true;
}

void QtFrameDecoder::Rewind() {
    reader_.setFileName(fileName_);
}

ImageView QtFrameDecoder::Frame() const {
    if (frame_.isNull()) return {};
    return {reinterpret_cast<const uint32_t*>(frame_.constBits()), frame_.width(), frame_.height()};
}

}  // namespace Gui
