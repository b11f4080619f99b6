// Any bytes as a GIF through the window core's decoder: no fault and no hang, every frame read is
// the whole picture, nothing is read past the frames the block structure lists, and a rewind
// gives the first frame again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "gui/core/GifFrames.h"
#include "gui/core/LzwGifDecoder.h"

using namespace mojitally;

namespace {

std::vector<uint32_t> Pixels(const Gui::ImageView& frame) {
    return {frame.Pixels, frame.Pixels + ptrdiff_t{frame.Width} * frame.Height};
}

// A large picture decodes no differently from a small one, only slower: clearing megabytes per
// input would leave the fuzzer a few hundred inputs a second. The size limit has tests of its own.
bool Small(const Gui::GifFile& gif) {
    constexpr int64_t kMostPixels = 1 << 16;
    if (int64_t{gif.Width} * gif.Height > kMostPixels) return false;
    for (const Gui::GifImage& image : gif.Images) {
        if (int64_t{image.Frame.Width} * image.Frame.Height > kMostPixels) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const Gui::GifFile gif = Gui::ScanGif(file);
    if (!Small(gif)) return 0;
    Gui::LzwGifDecoder decoder(file);
    const size_t listed = gif.Images.size();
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
