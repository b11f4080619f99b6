/*
 * Scans the file once, at construction. Each ReadNextFrame then decodes one frame through the
 * subclass's DecodeFrame and lays it over the composer's picture. Rewind resets the frame counter
 * and the composer, so the next read starts again from the first frame on a transparent picture.
 */
#include "gui/core/GifFrameDecoder.h"

namespace mojitally::Gui {
namespace {

bool Decodable(const GifFile& gif) {
    return !gif.Images.empty() && int64_t{gif.Width} * gif.Height <= GifFrameDecoder::MaxPixels;
}

}  // namespace

GifFrameDecoder::GifFrameDecoder(std::string_view file)
    : gif_(ScanGif(file)),
      width_(Decodable(gif_) ? gif_.Width : 0),
      height_(Decodable(gif_) ? gif_.Height : 0),
      composer_(width_, height_) {
    // A picture that cannot be decoded keeps no frames, so FrameList is empty and the first
    // ReadNextFrame fails.
    if (width_ == 0) gif_.Images.clear();
    for (const GifImage& image : gif_.Images) list_.push_back(image.Frame);
}

bool GifFrameDecoder::ReadNextFrame() {
    read_ = false;
    if (next_ >= gif_.Images.size()) return false;
    const GifImage& image = gif_.Images[next_];
    GifFrame place = image.Frame;
    if (int64_t{place.Width} * place.Height > MaxPixels ||
        !DecodeFrame(next_, image, pixels_, place)) {
        return false;
    }
    composer_.Compose(place, pixels_.data());
    delay_ = place.Delay;
    ++next_;
    return read_ = true;
}

void GifFrameDecoder::Rewind() {
    next_ = 0;
    read_ = false;
    composer_.Restart();
}

}  // namespace mojitally::Gui
