#pragma once

#include <cstdint>
#include <vector>

#include "gui/core/Canvas.h"
#include "gui/core/GifFrames.h"

namespace mojitally::Gui {

// Composes the frames of a GIF, in order, into whole pictures: before each frame the one before
// it is disposed of as it asked, then the frame's opaque pixels cover what lies below.
class GifComposer {
  public:
    GifComposer(int width, int height);

    // `pixels` are frame.Width x frame.Height, 0xAARRGGBB, alpha 0 where transparent.
    void Compose(const GifFrame& frame, const uint32_t* pixels);
    // Back to a transparent picture, before the first frame.
    void Restart();
    ImageView Picture() const { return {picture_.data(), width_, height_}; }

  private:
    void Dispose();

    int width_;
    int height_;
    std::vector<uint32_t> picture_;
    std::vector<uint32_t> saved_;
    GifFrame last_;
    bool composed_ = false;
};

}  // namespace mojitally::Gui
