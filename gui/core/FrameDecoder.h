#pragma once

#include <vector>

#include "gui/core/Canvas.h"
#include "gui/core/GifFrames.h"

namespace mojitally::Gui {

// Decodes the frames of an animated picture one at a time, each composed over the ones before it
// as the file's disposal and transparency say, so that each frame is the whole picture.
class FrameDecoder {
  public:
    virtual ~FrameDecoder() = default;

    // The frames as the file lists them, read from its block structure once when it was opened:
    // where each draws, what becomes of it and how long it stays; empty when it could not be read.
    virtual const std::vector<GifFrame>& FrameList() const = 0;
    // The picture's size in its own pixels; 0 x 0 when the file could not be read.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Decodes the frame after the one read last (the first after Rewind); false past the last
    // frame or when the file cannot be decoded.
    virtual bool ReadNextFrame() = 0;
    virtual void Rewind() = 0;
    // The frame read last, valid until the next read; empty before the first and after a failure.
    virtual ImageView Frame() const = 0;
    // How long the frame read last stays, in milliseconds, as the file gives it.
    virtual int FrameDelay() const = 0;
};

}  // namespace mojitally::Gui
