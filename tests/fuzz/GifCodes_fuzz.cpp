// Any bytes as a GIF frame's image data (the first two give the number of pixels, up to 8191, so
// that the slow textbook encoder keeps pace): no fault and no hang, and what decodes encodes
// again, by that encoder, to data that decode the same.
#include <cstdlib>
#include <string_view>
#include <vector>

#include "gui/core/GifCodes.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/gui/core/GifEncoder.h"

using namespace mojitally;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    std::vector<uint8_t> indices(input.Take<uint16_t>() & 0x1FFF);
    const std::string_view codes(reinterpret_cast<const char*>(data) + (size - input.Left()),
                                 input.Left());
    if (!Gui::DecodeGifCodes(codes, indices)) return 0;
    const int minimum = uint8_t(codes[0]);
    for (uint8_t index : indices) {
        if (index >> minimum) std::abort();
    }
    std::vector<uint8_t> again(indices.size());
    if (!Gui::DecodeGifCodes(TestSupport::EncodeGifCodes(indices, minimum), again) ||
        again != indices) {
        std::abort();
    }
    return 0;
}
