#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gui/core/Control.h"
#include "gui/core/FrameDecoder.h"
#include "gui/core/GifFrames.h"
#include "gui/core/Motion.h"
#include "gui/core/Timer.h"

namespace mojitally::Gui {

// An animated picture that plays forward from its first frame in an endless loop once the form
// is shown, scaled to fit the control keeping its aspect ratio, and centred. Frames are decoded
// as they fall due, and for each only the part of the control that changed is repainted. While
// the window cannot be seen nothing is decoded or painted, but the animation's clock goes on:
// shown again, it goes on from the frame due at that moment. With reduced motion it shows its
// first frame and sets no timer; reduced while it plays, it stays on the frame shown, and goes on
// from there when the motion is full again.
class AnimatedImage : public Control {
  public:
    using RepaintRequest = std::function<void(const RectF&)>;

    // The shortest time a frame stays: files that give less (0 is common) would spin the loop.
    static constexpr int MinimumDelay = 10;

    AnimatedImage(std::string name, PointF position, float width, float height,
                  std::unique_ptr<FrameDecoder> frames, std::unique_ptr<Timer> timer,
                  RepaintRequest repaint, Motion motion);

    void Paint(Canvas& canvas) override;
    void Shown() override;
    void OnScreenChanged(bool onScreen) override;
    void MotionChanged(Motion motion) override;

    // Where the frames are drawn, in the control's coordinates.
    RectF PictureRect() const;
    ImageView CurrentFrame() const { return frames_->Frame(); }

  private:
    void NextFrame();
    void ShowNextFrame();
    // Reads the frame after the one read last, the first again after the last.
    bool ReadFrame();
    // Sets the timer for the frame after the one read last, which stays `delay` milliseconds.
    void ScheduleNext(int delay);
    // Reads on to the frame due now and repaints it whole.
    void CatchUp();
    // The frame due at `now` by the file's frame list; sets due_ to when it fell due.
    size_t FrameDueAt(int64_t now);
    void SkipTo(size_t frame);
    int ListedDelay(size_t frame) const;
    // The part of the picture that frame `index` changes, in the picture's pixels.
    RectF ChangedPart(size_t index) const;
    RectF WholePicture() const;
    // `part` of the picture as a rectangle of the form.
    RectF FormRectOf(const RectF& part) const;

    std::unique_ptr<FrameDecoder> frames_;
    std::unique_ptr<Timer> timer_;
    // The decoder's frame list.
    const std::vector<GifFrame>& blocks_;
    // The frame read last, and the one the decoder reads next.
    size_t index_ = 0;
    size_t next_ = 0;
    // On the timer's clock: while a frame is read, when it fell due; between frames, when the
    // next one falls due.
    int64_t due_ = 0;
    bool onScreen_ = true;
    RepaintRequest repaint_;
    Motion motion_;
};

}  // namespace mojitally::Gui
