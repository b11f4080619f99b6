/*
 * Walks a GIF's block structure without decoding any pixels: the header and logical screen, the
 * global colour table, then blocks until the trailer. A graphic control extension fills a pending
 * GifImage with disposal, delay and transparency. The next image descriptor completes that image
 * and appends it, and the pending one is then reset. Other extensions are skipped whole. A short
 * read, an unknown introducer or a missing trailer yields an empty GifFile.
 */
#include "gui/core/GifFrames.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace mojitally::Gui {
namespace {

// Reads the file front to back; every read past the end fails the whole scan.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    size_t Position() const { return position_; }
    // The bytes from `from` to where the reading stands.
    std::string_view Since(size_t from) const { return bytes_.substr(from, position_ - from); }

    bool Skip(size_t count) {
        // The remaining bytes are compared with `count`, not `position_ + count` with the size, so
        // a huge count cannot overflow the position.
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
        // Little-endian, low byte first: the bytes 0x34 0x12 give 0x1234.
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
    // The table's raw bytes, which are empty when the packed field announces no table.
    std::optional<std::string_view> ColorTable(int packed) {
        const size_t from = position_;
        if (!SkipColorTable(packed)) return std::nullopt;
        return Since(from);
    }

  private:
    std::string_view bytes_;
    size_t position_ = 0;
};

GifDisposal DisposalOf(int packed) {
    const int method = (packed >> 2) & 7;
    // Methods 0 to 3 map onto the enum in order: packed 0x09 gives (0x09 >> 2) & 7 = 2, which is
    // RestoreBackground.
    return method <= 3 ? GifDisposal(method) : GifDisposal::Unspecified;
}

// The disposal, delay and transparent colour of the next frame; the rest of it is filled in by
// ReadImage.
std::optional<GifImage> ReadGraphicControl(Reader& in) {
    auto size = in.Byte();
    // The block must hold at least the packed byte and the delay word. A size of 3 has no
    // transparent index, which then reads as -1.
    if (!size || *size < 3) return std::nullopt;
    auto packed = in.Byte();
    auto delay = in.Word();
    auto transparent = *size >= 4 ? in.Byte() : std::optional<int>(-1);
    // Any bytes of the block beyond its first four are skipped, then its sub-blocks up to their
    // terminator.
    if (!packed || !delay || !transparent || !in.Skip(size_t(std::max(*size - 4, 0))) ||
        !in.SkipSubBlocks()) {
        return std::nullopt;
    }
    GifImage image;
    image.Frame.Disposal = DisposalOf(*packed);
    // Hundredths of a second become milliseconds, so 10 gives 100.
    image.Frame.Delay = *delay * 10;
    // The index counts only when the packed field's low bit marks it in use.
    if (*packed & 1) image.Transparent = *transparent;
    return image;
}

std::optional<GifImage> ReadImage(Reader& in, GifImage image) {
    auto left = in.Word(), top = in.Word(), width = in.Word(), height = in.Word();
    auto packed = in.Byte();
    if (!left || !top || !width || !height || !packed) return std::nullopt;
    auto palette = in.ColorTable(*packed);
    // Codes starts at the minimum code size byte. That byte is skipped together with the
    // sub-blocks after it, so the view spans both.
    const size_t codes = in.Position();
    if (!palette || !in.Skip(1) || !in.SkipSubBlocks()) return std::nullopt;
    image.Frame.Left = *left;
    image.Frame.Top = *top;
    image.Frame.Width = *width;
    image.Frame.Height = *height;
    image.Interlaced = *packed & 0x40;
    image.Palette = *palette;
    image.Codes = in.Since(codes);
    return image;
}

}  // namespace

GifFile ScanGif(std::string_view bytes) {
    if (bytes.substr(0, 3) != "GIF") return {};
    Reader in(bytes);
    in.Skip(6);
    auto width = in.Word(), height = in.Word();
    auto packed = in.Byte();
    // The two bytes after the screen's packed field are skipped unread.
    if (!width || !height || !packed || !in.Skip(2)) return {};
    auto palette = in.ColorTable(*packed);
    if (!palette) return {};
    GifFile file{*width, *height, *palette, {}};
    GifImage control;
    for (;;) {
        auto introducer = in.Byte();
        if (!introducer) return {};
        if (*introducer == 0x3B) return file;
        if (*introducer == 0x2C) {
            auto image = ReadImage(in, control);
            if (!image) return {};
            file.Images.push_back(*image);
            // A graphic control applies only to the image that follows it.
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

std::vector<GifFrame> ScanGifFrames(std::string_view bytes) {
    std::vector<GifFrame> frames;
    for (const GifImage& image : ScanGif(bytes).Images) frames.push_back(image.Frame);
    return frames;
}

}  // namespace mojitally::Gui
