#include "gui/core/GifComposer.h"

#include <algorithm>
#include <cstddef>

namespace mojitally::Gui {
namespace {

// Calls `row(y, left, right)` for each row of `area` that lies in a width x height picture,
// with the columns [left, right) that do.
template <class Row>
void EachRow(const GifFrame& area, int width, int height, Row row) {
    const int left = std::max(area.Left, 0), right = std::min(area.Left + area.Width, width);
    const int bottom = std::min(area.Top + area.Height, height);
    if (left >= right) return;
    for (int y = std::max(area.Top, 0); y < bottom; ++y) row(y, left, right);
}

}  // namespace

GifComposer::GifComposer(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      picture_(size_t(width_ * height_)) {}

void GifComposer::Restart() {
    std::fill(picture_.begin(), picture_.end(), 0);
    composed_ = false;
}

void GifComposer::Compose(const GifFrame& frame, const uint32_t* pixels) {
    if (composed_) Dispose();
    if (frame.Disposal == GifDisposal::RestorePrevious) saved_ = picture_;
    EachRow(frame, width_, height_, [&](int y, int left, int right) {
        const uint32_t* from = pixels + size_t(y - frame.Top) * frame.Width - frame.Left;
        uint32_t* to = picture_.data() + size_t(y) * width_;
        for (int x = left; x < right; ++x) {
            if (from[x] >> 24) to[x] = from[x];
        }
    });
    last_ = frame;
    composed_ = true;
}

// Restoring to the background leaves the place transparent, for what lies below the picture.
void GifComposer::Dispose() {
    const bool previous = last_.Disposal == GifDisposal::RestorePrevious && !saved_.empty();
    if (!previous && last_.Disposal != GifDisposal::RestoreBackground) return;
    EachRow(last_, width_, height_, [&](int y, int left, int right) {
        const auto begin = std::ptrdiff_t(y) * width_ + left, end = begin + (right - left);
        if (previous) {
            std::copy(saved_.begin() + begin, saved_.begin() + end, picture_.begin() + begin);
        } else {
            std::fill(picture_.begin() + begin, picture_.begin() + end, 0);
        }
    });
}

}  // namespace mojitally::Gui
