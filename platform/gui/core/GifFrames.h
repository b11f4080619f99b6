#pragma once

#include <string_view>
#include <vector>

namespace Gui {

// What happens to a frame's rectangle before the next frame draws. The file's reserved values
// (4 to 7) read as Unspecified, which decoders treat as Keep.
enum class GifDisposal { Unspecified, Keep, RestoreBackground, RestorePrevious };

// Whether the next frame starts from something other than this frame's pixels in its rectangle.
inline bool ClearsItsRectangle(GifDisposal disposal) {
    return disposal == GifDisposal::RestoreBackground || disposal == GifDisposal::RestorePrevious;
}

// Where one frame of a GIF draws, and what happens to that place before the next frame.
struct GifFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    GifDisposal Disposal = GifDisposal::Unspecified;
    // How long the frame stays, in milliseconds (the file counts hundredths of a second).
    int Delay = 0;

    friend bool operator==(const GifFrame&, const GifFrame&) = default;
};

// The frames of a GIF file in order, read from the block structure alone without decoding any
// picture; empty when `bytes` is no well-formed GIF.
std::vector<GifFrame> ScanGifFrames(std::string_view bytes);

}  // namespace Gui
