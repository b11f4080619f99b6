#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/animation/Palette.h"

namespace mojitally::Animation {

// Writes a looping GIF89a frame by frame. Runs of identical frames become one frame held
// longer; every later frame holds only the rectangle that changed, with unchanged pixels
// transparent. A frame that leaves pixels which must vanish next is disposed of to the
// transparent background, and the next frame redraws its rectangle.
class GifEncoder {
  public:
    GifEncoder(const std::string& path, int width, int height, const Palette& palette);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    void Add(std::vector<std::uint8_t> frame, int delay);
    // Writes the last frame, which leads back to the first, and closes the file.
    void Finish();

    // Hundredths of a second each written frame is shown.
    const std::vector<int>& Delays() const { return delays_; }

    struct Rect {
        int left, top, right, bottom;  // right and bottom exclusive
    };

  private:
    void Write(const std::vector<std::uint8_t>& next);
    // Where the pending frame differs from the canvas, and where it has pixels that the next
    // frame no longer has.
    void FindChanges(const std::vector<std::uint8_t>& next, Rect& changed, Rect& vanishing) const;
    void PutFrame(const Rect& rect, int disposal, int delay);
    void PutLoopExtension();
    void Check(int result) const;

    GifFileType* gif_ = nullptr;
    int width_, height_;
    std::vector<std::uint8_t> first_, pending_, canvas_;
    int pendingDelay_ = 0;
    std::vector<int> delays_;
};

}  // namespace mojitally::Animation
