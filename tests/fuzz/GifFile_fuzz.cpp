// Any bytes as a GIF through the window core's decoder: no fault and no hang, every frame read is
// the whole picture, nothing is read past the frames the block structure lists, and a rewind
// gives the first frame again.
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/gui/core/LzwGifDecoder.h"

namespace {

std::vector<uint32_t> Pixels(const Gui::ImageView& frame) {
    return {frame.Pixels, frame.Pixels + ptrdiff_t{frame.Width} * frame.Height};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    Gui::LzwGifDecoder decoder(file);
    const size_t listed = Gui::ScanGifFrames(file).size();
    std::vector<uint32_t> first;
    size_t read = 0;
    for (; decoder.ReadNextFrame(); ++read) {
        const Gui::ImageView frame = decoder.Frame();
        if (frame.Width != decoder.Width() || frame.Height != decoder.Height()) std::abort();
        if (read == 0) first = Pixels(frame);
    }
    if (read > listed || !decoder.Frame().Empty()) std::abort();
    decoder.Rewind();
    if (read > 0 && (!decoder.ReadNextFrame() || Pixels(decoder.Frame()) != first)) std::abort();
    return 0;
}
