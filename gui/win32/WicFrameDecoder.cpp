/*
 * Decodes the frames of an in-memory GIF with WIC. The GifFrameDecoder base reads the file's
 * structure, and this class supplies each frame's own pixels on request. A WIC decoder is opened
 * only when the base found at least one image. DecodeFrame converts the requested frame to 32-bit
 * BGRA and reports the frame's own size to the caller.
 */
#include "gui/win32/WicFrameDecoder.h"

namespace Gui {
namespace {

using Microsoft::WRL::ComPtr;

ComPtr<IWICBitmapDecoder> OpenDecoder(std::string_view file) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    // A failure anywhere in the chain gives no decoder, and DecodeFrame then reports failure for
    // every frame.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.data())),
                                            DWORD(file.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, &decoder))) {
        return nullptr;
    }
    return decoder;
}

}  // namespace

WicFrameDecoder::WicFrameDecoder(std::string_view file)
    : GifFrameDecoder(file), decoder_(File().Images.empty() ? nullptr : OpenDecoder(file)) {}

// WIC gives the frame's own size, which the composer is told.
bool WicFrameDecoder::DecodeFrame(size_t index, const GifImage&, std::vector<uint32_t>& pixels,
                                  GifFrame& place) {
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> bgra;
    UINT width = 0, height = 0;
    // Conversion to 32bpp BGRA makes each pixel exactly one uint32_t.
    if (!decoder_ || FAILED(decoder_->GetFrame(UINT(index), &frame)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &bgra)) ||
        FAILED(bgra->GetSize(&width, &height))) {
        return false;
    }
    // A 10 x 4 frame needs 40 pixels, copied with a stride of 40 bytes into a buffer of 160 bytes.
    pixels.resize(size_t(width) * height);
    if (FAILED(bgra->CopyPixels(nullptr, width * 4, UINT(pixels.size() * 4),
                                reinterpret_cast<BYTE*>(pixels.data())))) {
        return false;
    }
    place.Width = int(width);
    place.Height = int(height);
    return true;
}

}  // namespace Gui
