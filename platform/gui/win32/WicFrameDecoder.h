#pragma once

#include <wincodec.h>
#include <wrl/client.h>

#include <string_view>
#include <vector>

#include "platform/gui/core/FrameDecoder.h"
#include "platform/gui/core/GifComposer.h"

namespace Gui {

// The frames of a GIF held in memory: WIC decodes each frame's own pixels when it falls due,
// and the window core composes them by the file's block structure.
class WicFrameDecoder : public FrameDecoder {
  public:
    explicit WicFrameDecoder(std::string_view file);

    std::string_view FileBytes() const override { return file_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadNextFrame() override;
    void Rewind() override;
    ImageView Frame() const override { return read_ ? composer_.Picture() : ImageView{}; }
    int FrameDelay() const override { return delay_; }

  private:
    bool Decode(UINT index);

    std::string_view file_;
    std::vector<GifFrame> blocks_;
    int width_ = 0;
    int height_ = 0;
    Microsoft::WRL::ComPtr<IWICBitmapDecoder> decoder_;
    GifComposer composer_;
    std::vector<uint32_t> pixels_;
    size_t next_ = 0;
    bool read_ = false;
    int delay_ = 0;
};

}  // namespace Gui
