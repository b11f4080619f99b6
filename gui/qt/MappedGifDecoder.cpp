#include "gui/qt/MappedGifDecoder.h"

namespace mojitally::Gui {
namespace {

std::string_view Map(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) return {};
    const uchar* bytes = file.map(0, file.size());
    if (!bytes) return {};
    return {reinterpret_cast<const char*>(bytes), size_t(file.size())};
}

}  // namespace

// The first frame is decoded on another thread while the window is made and shown.
MappedGifDecoder::MappedGifDecoder(const QString& fileName)
    : file_(fileName), frames_(std::make_unique<LzwGifDecoder>(Map(file_))) {
    first_ = std::async(std::launch::async, [this] { return frames_->ReadNextFrame(); });
}

bool MappedGifDecoder::ReadNextFrame() {
    return first_.valid() ? first_.get() : frames_->ReadNextFrame();
}

void MappedGifDecoder::Rewind() {
    if (first_.valid()) first_.get();
    frames_->Rewind();
}

ImageView MappedGifDecoder::Frame() const {
    return first_.valid() ? ImageView{} : frames_->Frame();
}

}  // namespace mojitally::Gui
