#pragma once

#include <string_view>
#include <vector>

namespace mojitally::Gui {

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

// One frame as its pixels are decoded: where its colours and codes lie in the file.
struct GifImage {
    GifFrame Frame;
    // The colour index that leaves what lies below, or -1.
    int Transparent = -1;
    bool Interlaced = false;
    // The frame's own colour table, RGB triples; empty when it uses the file's.
    std::string_view Palette;
    // The minimum code size and the data sub-blocks after it, up to their terminator.
    std::string_view Codes;
};

// A GIF's logical screen and its frames, read from the block structure alone without decoding
// any picture; no frames when the bytes are no well-formed GIF. The views point into the bytes.
struct GifFile {
    int Width = 0;
    int Height = 0;
    std::string_view Palette;
    std::vector<GifImage> Images;
};

GifFile ScanGif(std::string_view bytes);
// The frames of ScanGif alone.
std::vector<GifFrame> ScanGifFrames(std::string_view bytes);

}  // namespace mojitally::Gui
