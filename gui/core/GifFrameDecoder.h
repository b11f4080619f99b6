#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gui/core/FrameDecoder.h"
#include "gui/core/GifComposer.h"
#include "gui/core/GifFrames.h"

namespace mojitally::Gui {

// The frames of a GIF held in memory, composed one at a time: the block structure says where
// each frame lies and what becomes of it, a subclass decodes the frame's own pixels, and the
// composer lays them over the ones before. The bytes stay the caller's.
class GifFrameDecoder : public FrameDecoder {
  public:
    // Pictures and frames larger than this many pixels are not decoded.
    static constexpr int64_t MaxPixels = int64_t{1} << 24;

    explicit GifFrameDecoder(std::string_view file);

    const std::vector<GifFrame>& FrameList() const override { return list_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadNextFrame() override;
    void Rewind() override;
    ImageView Frame() const override { return read_ ? composer_.Picture() : ImageView{}; }
    int FrameDelay() const override { return delay_; }

  protected:
    // Decodes the pixels of frame `index` into `pixels`, 0xAARRGGBB, alpha 0 where transparent,
    // row after row, and gives their size in `place`, which holds the frame's place on entry.
    virtual bool DecodeFrame(size_t index, const GifImage& image, std::vector<uint32_t>& pixels,
                             GifFrame& place) = 0;

    const GifFile& File() const { return gif_; }

  private:
    GifFile gif_;
    std::vector<GifFrame> list_;
    int width_ = 0;
    int height_ = 0;
    GifComposer composer_;
    std::vector<uint32_t> pixels_;
    size_t next_ = 0;
    bool read_ = false;
    int delay_ = 0;
};

}  // namespace mojitally::Gui
