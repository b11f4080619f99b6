#include "platform/gui/core/GifFrames.h"

#include <cstdint>
#include <optional>

namespace Gui {
namespace {

// Reads the file front to back; every read past the end fails the whole scan.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Skip(size_t count) {
        if (bytes_.size() - position_ < count) return false;
        position_ += count;
        return true;
    }
    std::optional<int> Byte() {
        if (position_ >= bytes_.size()) return std::nullopt;
        return uint8_t(bytes_[position_++]);
    }
    std::optional<int> Word() {
        auto low = Byte();
        auto high = Byte();
        if (!low || !high) return std::nullopt;
        return *low | *high << 8;
    }
    // Skips data sub-blocks up to and including the empty one that ends them.
    bool SkipSubBlocks() {
        for (;;) {
            auto size = Byte();
            if (!size) return false;
            if (*size == 0) return true;
            if (!Skip(size_t(*size))) return false;
        }
    }
    // A colour table announced by a packed field's top bit, its size in the low three bits.
    bool SkipColorTable(int packed) { return !(packed & 0x80) || Skip(3u << ((packed & 7) + 1)); }

  private:
    std::string_view bytes_;
    size_t position_ = 0;
};

GifDisposal DisposalOf(int packed) {
    const int method = (packed >> 2) & 7;
    return method <= 3 ? GifDisposal(method) : GifDisposal::Unspecified;
}

// The disposal and delay of the next frame; the rest of the frame is filled in by ReadImage.
std::optional<GifFrame> ReadGraphicControl(Reader& in) {
    auto size = in.Byte();
    if (!size || *size < 3) return std::nullopt;
    auto packed = in.Byte();
    auto delay = in.Word();
    if (!packed || !delay || !in.Skip(size_t(*size - 3)) || !in.SkipSubBlocks()) {
        return std::nullopt;
    }
    return GifFrame{.Disposal = DisposalOf(*packed), .Delay = *delay * 10};
}

std::optional<GifFrame> ReadImage(Reader& in, const GifFrame& control) {
    auto left = in.Word(), top = in.Word(), width = in.Word(), height = in.Word();
    auto packed = in.Byte();
    if (!left || !top || !width || !height || !packed) return std::nullopt;
    if (!in.SkipColorTable(*packed) || !in.Skip(1) || !in.SkipSubBlocks()) return std::nullopt;
    return GifFrame{*left, *top, *width, *height, control.Disposal, control.Delay};
}

}  // namespace

std::vector<GifFrame> ScanGifFrames(std::string_view bytes) {
    if (bytes.substr(0, 3) != "GIF") return {};
    Reader in(bytes);
    in.Skip(10);
    auto packed = in.Byte();
    if (!packed || !in.Skip(2) || !in.SkipColorTable(*packed)) return {};
    std::vector<GifFrame> frames;
    GifFrame control;
    for (;;) {
        auto introducer = in.Byte();
        if (!introducer) return {};
        if (*introducer == 0x3B) return frames;
        if (*introducer == 0x2C) {
            auto frame = ReadImage(in, control);
            if (!frame) return {};
            frames.push_back(*frame);
            control = {};
        } else if (*introducer == 0x21) {
            auto label = in.Byte();
            if (!label) return {};
            if (*label == 0xF9) {
                auto read = ReadGraphicControl(in);
                if (!read) return {};
                control = *read;
            } else if (!in.SkipSubBlocks()) {
                return {};
            }
        } else {
            return {};
        }
    }
}

}  // namespace Gui
