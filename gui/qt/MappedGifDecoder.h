#pragma once

#include <QFile>
#include <QString>
#include <future>
#include <memory>

#include "gui/core/LzwGifDecoder.h"

namespace mojitally::Gui {

// A GIF file or Qt resource mapped into memory rather than read, its frames decoded by the
// window core's LzwGifDecoder, the first one ahead on another thread.
class MappedGifDecoder : public FrameDecoder {
  public:
    explicit MappedGifDecoder(const QString& fileName);

    const std::vector<GifFrame>& FrameList() const override { return frames_->FrameList(); }
    int Width() const override { return frames_->Width(); }
    int Height() const override { return frames_->Height(); }
    bool ReadNextFrame() override;
    void Rewind() override;
    ImageView Frame() const override;
    int FrameDelay() const override { return frames_->FrameDelay(); }

  private:
    QFile file_;
    std::unique_ptr<LzwGifDecoder> frames_;
    // Whether the first frame, decoded on another thread, could be read; until it is taken, only
    // that thread uses the decoder. Destroyed first, so waited for before the decoder goes.
    std::future<bool> first_;
};

}  // namespace mojitally::Gui
