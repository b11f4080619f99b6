#pragma once

#include <array>

#include "gui/core/GifFrameDecoder.h"

namespace mojitally::Gui {

// GIF frames decoded by the window core itself: each frame's codes give only the pixels of its
// own rectangle, which is all the composer needs.
class LzwGifDecoder : public GifFrameDecoder {
  public:
    using GifFrameDecoder::GifFrameDecoder;

  private:
    bool DecodeFrame(size_t index, const GifImage& image, std::vector<uint32_t>& pixels,
                     GifFrame& place) override;
    // The colour of each index for `image`: its own table or the file's, transparent for its
    // transparent index and for indices past the table.
    void FillColors(const GifImage& image);

    std::vector<uint8_t> indices_;
    std::array<uint32_t, 256> colors_{};
};

}  // namespace mojitally::Gui
