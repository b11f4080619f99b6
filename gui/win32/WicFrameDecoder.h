#pragma once

#include <wincodec.h>
#include <wrl/client.h>

#include "gui/core/GifFrameDecoder.h"

namespace Gui {

// The frames of a GIF held in memory: WIC decodes each frame's own pixels when it falls due,
// and the window core composes them by the file's block structure.
class WicFrameDecoder : public GifFrameDecoder {
  public:
    explicit WicFrameDecoder(std::string_view file);

  private:
    bool DecodeFrame(size_t index, const GifImage& image, std::vector<uint32_t>& pixels,
                     GifFrame& place) override;

    Microsoft::WRL::ComPtr<IWICBitmapDecoder> decoder_;
};

}  // namespace Gui
