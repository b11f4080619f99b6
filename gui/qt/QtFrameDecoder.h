#pragma once

#include <QFile>
#include <QString>
#include <future>
#include <memory>

#include "gui/core/LzwGifDecoder.h"

namespace Gui {

// The frames of a GIF file or resource, mapped rather than read, as the window core decodes
// them.
class QtFrameDecoder : public FrameDecoder {
  public:
    explicit QtFrameDecoder(const QString& fileName);

    std::string_view FileBytes() const override { return frames_->FileBytes(); }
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

}  // namespace Gui
