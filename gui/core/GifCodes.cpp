#include "gui/core/GifCodes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mojitally::Gui {
namespace {

constexpr int MaxCodeWidth = 12;
constexpr int TableSize = 1 << MaxCodeWidth;

// Reads codes of a given width, least significant bit first, across the data sub-blocks; empty
// after the last byte or the terminating empty sub-block.
class CodeReader {
  public:
    explicit CodeReader(std::string_view blocks) : blocks_(blocks) {}

    std::optional<int> Read(int width) {
        while (count_ < width) {
            auto byte = NextByte();
            if (!byte) return std::nullopt;
            bits_ |= uint32_t(*byte) << count_;
            count_ += 8;
        }
        const int code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        count_ -= width;
        return code;
    }

  private:
    std::optional<uint8_t> NextByte() {
        if (left_ == 0) {
            if (position_ >= blocks_.size()) return std::nullopt;
            left_ = uint8_t(blocks_[position_++]);
            if (left_ == 0) position_ = blocks_.size();
        }
        if (position_ >= blocks_.size()) return std::nullopt;
        --left_;
        return uint8_t(blocks_[position_++]);
    }

    std::string_view blocks_;
    size_t position_ = 0;
    size_t left_ = 0;
    uint32_t bits_ = 0;
    int count_ = 0;
};

// The strings of the code table past the literals. Each is a run of indices already written:
// the string of the code before it and the first index written after that string.
class CodeTable {
  public:
    explicit CodeTable(int literals) : literals_(literals) {}

    void Add(int code, size_t at, size_t length) {
        at_[code] = uint32_t(at);
        length_[code] = uint16_t(length);
    }
    size_t Length(int code) const { return code < literals_ ? 1 : length_[code]; }

    // Writes the first `count` indices of the string of `code` at `to` in `indices`, forward
    // one at a time: the string may end with the first index it writes itself.
    void Write(int code, size_t count, std::span<uint8_t> indices, size_t to) const {
        if (code < literals_) {
            indices[to] = uint8_t(code);
            return;
        }
        const uint8_t* from = indices.data() + at_[code];
        uint8_t* into = indices.data() + to;
        for (size_t i = 0; i < count; ++i) into[i] = from[i];
    }

  private:
    int literals_;
    std::array<uint32_t, TableSize> at_;
    std::array<uint16_t, TableSize> length_;
};

}  // namespace

bool DecodeGifCodes(std::string_view codes, std::span<uint8_t> indices) {
    if (codes.empty()) return false;
    const int minimum = uint8_t(codes[0]);
    if (minimum < 2 || minimum > 8) return false;
    const int clear = 1 << minimum, end = clear + 1;
    CodeReader in(codes.substr(1));
    CodeTable table(clear);
    int width = minimum + 1, next = clear + 2, previous = -1;
    size_t written = 0, previousAt = 0;
    while (written < indices.size()) {
        auto code = in.Read(width);
        if (!code || *code == end) return false;
        if (*code == clear) {
            width = minimum + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        // A code may name the string it is about to add: the previous one and its own first index.
        const bool known = *code < clear || (*code > end && *code < next);
        if (!known && (*code != next || previous < 0)) return false;
        if (previous >= 0 && next < TableSize) {
            table.Add(next, previousAt, table.Length(previous) + 1);
            if (++next == 1 << width && width < MaxCodeWidth) ++width;
        }
        const size_t count = std::min(table.Length(*code), indices.size() - written);
        table.Write(*code, count, indices, written);
        previousAt = written;
        written += count;
        previous = *code;
    }
    return true;
}

}  // namespace mojitally::Gui
