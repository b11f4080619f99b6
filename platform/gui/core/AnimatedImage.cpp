#include "platform/gui/core/AnimatedImage.h"

#include <algorithm>

namespace Gui {
namespace {

RectF RectOf(const GifFrame& frame) {
    return {float(frame.Left), float(frame.Top), float(frame.Left + frame.Width),
            float(frame.Top + frame.Height)};
}

}  // namespace

AnimatedImage::AnimatedImage(std::string name, PointF position, float width, float height,
                             std::unique_ptr<FrameDecoder> frames, std::unique_ptr<Timer> timer,
                             RepaintRequest repaint)
    : Control(std::move(name), position, width, height, PointerEvents::PassThrough),
      frames_(std::move(frames)),
      timer_(std::move(timer)),
      blocks_(ScanGifFrames(frames_->FileBytes())),
      repaint_(std::move(repaint)) {}

void AnimatedImage::Shown() {
    if (!CurrentFrame().Empty()) return;
    due_ = timer_->Now();
    NextFrame();
}

// The decoder composes each frame whole; after the last one it starts again from the first.
void AnimatedImage::NextFrame() {
    if (!frames_->ReadNextFrame()) {
        frames_->Rewind();
        index_ = 0;
        if (!frames_->ReadNextFrame()) return;
    }
    const RectF changed = ChangedPart(index_++);
    if (!changed.Empty()) repaint_(FormRectOf(changed));
    ScheduleNext(frames_->FrameDelay());
}

// Each frame is due one delay after the one before it was due, not after it was shown, so
// that the time the program takes does not add up over the loop. A frame that is already late
// shows at once, and the frames after it keep their pace from then.
void AnimatedImage::ScheduleNext(int delay) {
    const int64_t now = timer_->Now();
    due_ = std::max(due_ + std::max(delay, MinimumDelay), now);
    timer_->CallAfter(int(due_ - now), [this] { NextFrame(); });
}

// A frame draws its own rectangle, after the one before it has cleared its rectangle when its
// disposal says so. Without the file's frame list the whole picture counts as changed.
RectF AnimatedImage::ChangedPart(size_t index) const {
    const RectF whole{0, 0, float(frames_->Width()), float(frames_->Height())};
    if (index == 0 || index >= blocks_.size()) return whole;
    RectF changed = RectOf(blocks_[index]);
    const GifFrame& before = blocks_[index - 1];
    if (ClearsItsRectangle(before.Disposal)) changed = Union(changed, RectOf(before));
    return Intersection(changed, whole);
}

RectF AnimatedImage::PictureRect() const {
    const int pictureWidth = frames_->Width(), pictureHeight = frames_->Height();
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    const double scale = std::min(Width() / double(pictureWidth), Height() / double(pictureHeight));
    const double width = pictureWidth * scale;
    const double height = pictureHeight * scale;
    const double left = (Width() - width) / 2;
    const double top = (Height() - height) / 2;
    return {float(left), float(top), float(left + width), float(top + height)};
}

// Smooth scaling blends each pixel with its neighbours, so the repainted part reaches one
// pixel further on every side.
RectF AnimatedImage::FormRectOf(const RectF& part) const {
    const RectF picture = PictureRect();
    const double scale = picture.Width() / double(frames_->Width());
    const RectF local{
        float(picture.Left + part.Left * scale - 1), float(picture.Top + part.Top * scale - 1),
        float(picture.Left + part.Right * scale + 1), float(picture.Top + part.Bottom * scale + 1)};
    return {std::max(local.Left, 0.0f) + Position.X, std::max(local.Top, 0.0f) + Position.Y,
            std::min(local.Right, Width()) + Position.X,
            std::min(local.Bottom, Height()) + Position.Y};
}

void AnimatedImage::Paint(Canvas& canvas) {
    const ImageView frame = CurrentFrame();
    if (!frame.Empty()) canvas.DrawImage(PictureRect(), frame);
}

}  // namespace Gui
