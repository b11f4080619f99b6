#pragma once

#include <string_view>
#include <vector>

namespace Gui {

// Where one frame of a GIF draws, and what happens to that place before the next frame.
struct GifFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // 2 restores the rectangle to the background, 3 to what was there before; 0 and 1 leave it.
    int Disposal = 0;

    friend bool operator==(const GifFrame&, const GifFrame&) = default;
};

// The frames of a GIF file in order, read from the block structure alone without decoding any
// picture; empty when `bytes` is no well-formed GIF.
std::vector<GifFrame> ScanGifFrames(std::string_view bytes);

}  // namespace Gui
