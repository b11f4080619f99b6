/*
 * Writes a GIF through giflib, always holding back one frame. A frame is written only once the
 * frame after it is known, since which pixels must be cleared depends on that next frame. canvas_
 * tracks what a viewer shows after each written frame and its disposal, so each frame carries only
 * the pixels that differ from it. Finish writes the last frame against the first, which follows it
 * when the animation loops.
 */
#include "tools/animation/GifEncoder.h"

#include <algorithm>
#include <stdexcept>

namespace mojitally::Animation {

GifEncoder::GifEncoder(const std::string& path, int width, int height, const Palette& palette)
    : width_(width), height_(height), canvas_(size_t(width) * height, kTransparent) {
    int error = 0;
    gif_ = EGifOpenFileName(path.c_str(), false, &error);
    if (gif_ == nullptr) throw std::runtime_error(std::string("cannot open ") + path);
    // true asks for GIF89, which the transparency, disposal and loop extensions need.
    EGifSetGifVersion(gif_, true);
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) {
        const QRgb c = palette.Colours()[i];
        colours[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);
    const int result = EGifPutScreenDesc(gif_, width, height, 8, kTransparent, map);
    GifFreeMapObject(map);
    Check(result);
    PutLoopExtension();
}

GifEncoder::~GifEncoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

void GifEncoder::PutLoopExtension() {
    // This is the Netscape application extension: sub-block 1, then a 16-bit loop count of 0,
    // which viewers read as looping forever.
    static const GifByteType kName[] = "NETSCAPE2.0";
    static const GifByteType kForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, 11, kName));
    Check(EGifPutExtensionBlock(gif_, 3, kForever));
    Check(EGifPutExtensionTrailer(gif_));
}

void GifEncoder::Check(int result) const {
    if (result != GIF_OK) throw std::runtime_error(GifErrorString(gif_->Error));
}

void GifEncoder::Add(std::vector<std::uint8_t> frame, int delay) {
    // An identical frame only lengthens the pending one: three equal frames of 4 become one frame
    // shown for 12.
    if (!pending_.empty() && frame == pending_) {
        pendingDelay_ += delay;
        return;
    }
    if (pending_.empty()) {
        // The first frame is kept because, in Finish, it is the frame that follows the last one.
        first_ = frame;
    } else {
        Write(frame);
    }
    pending_ = std::move(frame);
    pendingDelay_ = delay;
}

void GifEncoder::Finish() {
    Write(first_);
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (result != GIF_OK) throw std::runtime_error(GifErrorString(error));
}

namespace {

constexpr int kShortestDelay = 2;  // browsers stretch anything shorter

// An empty rectangle (right not past left) adds nothing to the union.
GifEncoder::Rect Union(const GifEncoder::Rect& a, const GifEncoder::Rect& b) {
    if (a.right <= a.left) return b;
    if (b.right <= b.left) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

int Area(const GifEncoder::Rect& r) {
    return r.right > r.left ? (r.right - r.left) * (r.bottom - r.top) : 0;
}

}  // namespace

void GifEncoder::FindChanges(const std::vector<std::uint8_t>& next, Rect& changed,
                             Rect& vanishing) const {
    // Both rectangles start empty and inverted, so the first differing pixel becomes the whole
    // rectangle.
    changed = vanishing = {width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const size_t i = size_t(y) * width_ + x;
            const Rect pixel{x, y, x + 1, y + 1};
            if (pending_[i] != canvas_[i]) changed = Union(changed, pixel);
            if (pending_[i] != kTransparent && next[i] == kTransparent) {
                vanishing = Union(vanishing, pixel);
            }
        }
    }
}

void GifEncoder::PutFrame(const Rect& rect, int disposal, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = disposal;
    control.DelayTime = delay;
    control.TransparentColor = kTransparent;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension));

    const int width = rect.right - rect.left;
    Check(
        EGifPutImageDesc(gif_, rect.left, rect.top, width, rect.bottom - rect.top, false, nullptr));
    std::vector<GifPixelType> row(width);
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const size_t i = size_t(y) * width_ + x;
            // Pixels already on the canvas are written as transparent and so show through
            // unchanged.
            row[x - rect.left] = pending_[i] == canvas_[i] ? kTransparent : pending_[i];
        }
        Check(EGifPutLine(gif_, row.data(), width));
    }
    // After a background disposal, the canvas ends up holding this frame with its rectangle
    // cleared, which is what the next frame is drawn over.
    std::copy(pending_.begin(), pending_.end(), canvas_.begin());
    if (disposal == DISPOSE_BACKGROUND) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::fill_n(canvas_.begin() + size_t(y) * width_ + rect.left, width, kTransparent);
        }
    }
    delays_.push_back(delay);
}

// Pixels that vanish in the next frame can only be cleared by disposing of a whole frame to the
// background. When the changed rectangle is much larger than the vanishing part, a short
// extra frame covering just that part does the clearing, so that the next frame need not
// redraw everything again.
void GifEncoder::Write(const std::vector<std::uint8_t>& next) {
    Rect changed, vanishing;
    FindChanges(next, changed, vanishing);
    // The first written frame covers the whole screen, because nothing has been drawn behind it
    // yet.
    if (delays_.empty()) changed = {0, 0, width_, height_};
    const Rect both = Union(changed, vanishing);
    if (Area(vanishing) == 0) {
        // A frame where nothing changed still has to carry its delay, so a 1×1 frame is written,
        // all transparent.
        PutFrame(Area(changed) > 0 ? changed : Rect{0, 0, 1, 1}, DISPOSE_DO_NOT, pendingDelay_);
    } else if (Area(changed) == 0 || pendingDelay_ < 2 * kShortestDelay ||
               Area(both) <= 2 * Area(vanishing) + 4000) {
        PutFrame(both, DISPOSE_BACKGROUND, pendingDelay_);
    } else {
        // The second frame's pixels already match the canvas, so it is written all transparent;
        // only its disposal clears the vanishing part, within the shortest delay.
        PutFrame(changed, DISPOSE_DO_NOT, pendingDelay_ - kShortestDelay);
        PutFrame(vanishing, DISPOSE_BACKGROUND, kShortestDelay);
    }
}

}  // namespace mojitally::Animation
