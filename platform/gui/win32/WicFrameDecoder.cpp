/*
 * Decodes a GIF held in memory frame by frame. The constructor scans the block structure with
 * ScanGifFrames and opens a WIC decoder over the same bytes. ReadNextFrame has WIC decode the next
 * frame's own pixels as 32-bit BGRA and hands them, with that frame's place and disposal, to the
 * GifComposer. Frame then shows the composed picture. When the scan finds no frames, the size
 * stays 0 by 0 and no decoder is opened, so ReadNextFrame fails at once. Rewind only resets the
 * count and the composer; the decoder stays open.
 */
#include "platform/gui/win32/WicFrameDecoder.h"

namespace Gui {
namespace {

using Microsoft::WRL::ComPtr;

// The logical screen's size from the file's header, the picture's size for every frame.
int HeaderWord(std::string_view file, size_t at) {
    // A little-endian word, or 0 when the file is too short; e.g. bytes 0x40 0x01 give 64 | 1 << 8
    // = 320.
    return file.size() < at + 2 ? 0 : uint8_t(file[at]) | uint8_t(file[at + 1]) << 8;
}

ComPtr<IWICBitmapDecoder> OpenDecoder(std::string_view file) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    // Any failed step returns an empty decoder, which ReadNextFrame treats as having no frames.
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
    : file_(file),
      blocks_(ScanGifFrames(file)),
      width_(blocks_.empty() ? 0 : HeaderWord(file, 6)),
      height_(blocks_.empty() ? 0 : HeaderWord(file, 8)),
      decoder_(blocks_.empty() ? nullptr : OpenDecoder(file)),
      composer_(width_, height_) {}

bool WicFrameDecoder::ReadNextFrame() {
    // Fails past the last scanned frame or without a decoder, and Decode runs only when both hold.
    // next_ advances only on success, so after a failed decode the next call tries the same index.
    read_ = next_ < blocks_.size() && decoder_ && Decode(UINT(next_));
    if (!read_) return false;
    delay_ = blocks_[next_++].Delay;
    return true;
}

void WicFrameDecoder::Rewind() {
    next_ = 0;
    read_ = false;
    composer_.Restart();
}

bool WicFrameDecoder::Decode(UINT index) {
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> bgra;
    UINT width = 0, height = 0;
    if (FAILED(decoder_->GetFrame(index, &frame)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &bgra)) ||
        FAILED(bgra->GetSize(&width, &height))) {
        return false;
    }
    // One 32-bit pixel per point; the size_t product keeps width times height from wrapping in
    // UINT.
    pixels_.resize(size_t(width) * height);
    // The stride is width * 4 with no row padding, matching the tightly packed buffer.
    if (FAILED(bgra->CopyPixels(nullptr, width * 4, UINT(pixels_.size() * 4),
                                reinterpret_cast<BYTE*>(pixels_.data())))) {
        return false;
    }
    // The scanned block supplies position, disposal and delay; the size comes from what WIC
    // decoded.
    GifFrame place = blocks_[index];
    place.Width = int(width);
    place.Height = int(height);
    composer_.Compose(place, pixels_.data());
    return true;
}

}  // namespace Gui
