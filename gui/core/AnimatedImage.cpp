#include "gui/core/AnimatedImage.h"

#include <algorithm>
#include <utility>

namespace mojitally::Gui {
namespace {

RectF RectOf(const GifFrame& frame) {
    return {float(frame.Left), float(frame.Top), float(frame.Left + frame.Width),
            float(frame.Top + frame.Height)};
}

}  // namespace

AnimatedImage::AnimatedImage(std::string name, PointF position, float width, float height,
                             std::unique_ptr<FrameDecoder> frames, std::unique_ptr<Timer> timer,
                             RepaintRequest repaint, Motion motion)
    : Control(std::move(name), position, width, height, PointerEvents::PassThrough),
      frames_(std::move(frames)),
      timer_(std::move(timer)),
      blocks_(frames_->FrameList()),
      repaint_(std::move(repaint)),
      motion_(motion) {}

// The first frame is read even for a window nobody sees yet: its first paint shows it.
void AnimatedImage::Shown() {
    if (!CurrentFrame().Empty()) return;
    due_ = timer_->Now();
    ShowNextFrame();
}

void AnimatedImage::OnScreenChanged(bool onScreen) {
    const bool wasOnScreen = std::exchange(onScreen_, onScreen);
    if (onScreen && !wasOnScreen && motion_ == Motion::Full && !CurrentFrame().Empty()) CatchUp();
}

// The frame shown stays its whole delay once the motion is full again: the one after it does
// not jump in at once.
void AnimatedImage::MotionChanged(Motion motion) {
    if (std::exchange(motion_, motion) == motion || motion == Motion::Reduced) return;
    if (CurrentFrame().Empty()) return;
    due_ = timer_->Now();
    ScheduleNext(frames_->FrameDelay());
}

// A timer that falls due while nobody can see the window, or after the desktop asked for
// reduced motion, sets no other: the animation rests until it may go on.
void AnimatedImage::NextFrame() {
    if (onScreen_ && motion_ == Motion::Full) ShowNextFrame();
}

void AnimatedImage::ShowNextFrame() {
    if (!ReadFrame()) return;
    const RectF changed = ChangedPart(index_);
    if (!changed.Empty()) repaint_(FormRectOf(changed));
    ScheduleNext(frames_->FrameDelay());
}

// The decoder composes each frame whole; after the last one it starts again from the first.
bool AnimatedImage::ReadFrame() {
    if (!frames_->ReadNextFrame()) {
        frames_->Rewind();
        next_ = 0;
        if (!frames_->ReadNextFrame()) return false;
    }
    index_ = next_++;
    return true;
}

// Each frame is due one delay after the one before it was due, not after it was shown, so
// that the time the program takes does not add up over the loop. A frame that is already late
// shows at once, and the frames after it keep their pace from then.
void AnimatedImage::ScheduleNext(int delay) {
    if (motion_ == Motion::Reduced) return;
    due_ = std::max(due_ + std::max(delay, MinimumDelay), timer_->Now());
    timer_->CallAfter(int(due_ - timer_->Now()), [this] { NextFrame(); });
}

// Without the file's frame list the animation goes on from the frame it rested at.
void AnimatedImage::CatchUp() {
    const int64_t now = timer_->Now();
    if (due_ > now) {
        timer_->CallAfter(int(due_ - now), [this] { NextFrame(); });
    } else if (index_ >= blocks_.size()) {
        due_ = now;
        ShowNextFrame();
    } else {
        SkipTo(FrameDueAt(now));
        repaint_(FormRectOf(WholePicture()));
        ScheduleNext(frames_->FrameDelay());
    }
}

// The frame after the one read last fell due at due_. Whole loops are left out first, so that
// finding the frame takes at most one loop's steps.
size_t AnimatedImage::FrameDueAt(int64_t now) {
    const size_t count = blocks_.size();
    int64_t loop = 0;
    for (size_t frame = 0; frame < count; ++frame) loop += ListedDelay(frame);
    due_ += (now - due_) / loop * loop;
    size_t frame = (index_ + 1) % count;
    while (due_ + ListedDelay(frame) <= now) {
        due_ += ListedDelay(frame);
        frame = (frame + 1) % count;
    }
    return frame;
}

// Each frame of a GIF is composed over the ones before it, so the decoder reads every frame
// from the one it rests at, or from the first when the one due lies before it. A decoder
// that holds fewer frames than the list stops the reading after one pass.
void AnimatedImage::SkipTo(size_t frame) {
    if (frame < index_) {
        frames_->Rewind();
        next_ = 0;
    }
    for (size_t reads = 0; next_ <= frame && reads <= blocks_.size(); ++reads) {
        if (!ReadFrame()) return;
    }
}

int AnimatedImage::ListedDelay(size_t frame) const {
    return std::max(blocks_[frame].Delay, MinimumDelay);
}

// A frame draws its own rectangle, after the one before it has cleared its rectangle when its
// disposal says so. Without the file's frame list the whole picture counts as changed.
RectF AnimatedImage::ChangedPart(size_t index) const {
    if (index == 0 || index >= blocks_.size()) return WholePicture();
    RectF changed = RectOf(blocks_[index]);
    const GifFrame& before = blocks_[index - 1];
    if (ClearsItsRectangle(before.Disposal)) changed = Union(changed, RectOf(before));
    return Intersection(changed, WholePicture());
}

RectF AnimatedImage::WholePicture() const {
    return {0, 0, float(frames_->Width()), float(frames_->Height())};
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

}  // namespace mojitally::Gui
