#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mojitally::TestSupport {

// A plain LZW encoder of GIF image data, the textbook way with a map of strings, to check the
// decoder against: the minimum code size, then the codes in data sub-blocks of up to 255 bytes,
// then the terminator. When the table is full it sends a clear code, or with `clearWhenFull`
// off goes on without adding to it, as some encoders do.
inline std::string EncodeGifCodes(const std::vector<uint8_t>& indices, int minimum,
                                  bool clearWhenFull = true) {
    const int clear = 1 << minimum;
    std::string bytes;
    uint32_t bits = 0;
    int count = 0, width = minimum + 1;
    auto put = [&](int code) {
        bits |= uint32_t(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8) bytes += char(bits & 0xFF);
    };
    // Strings of indices as byte strings: compared as vectors, GCC 12 for aarch64 warns of a
    // bound it cannot see.
    std::map<std::string, int> table;
    int next = 0;
    auto restart = [&] {
        table.clear();
        for (int code = 0; code < clear; ++code) table[std::string(1, char(code))] = code;
        next = clear + 2;
        width = minimum + 1;
    };
    restart();
    put(clear);
    std::string run;
    for (uint8_t index : indices) {
        const std::string longer = run + char(index);
        if (table.count(longer)) {
            run = longer;
            continue;
        }
        put(table[run]);
        if (next < 4096) {
            table[longer] = next++;
            if (next > 1 << width && width < 12) ++width;
        } else if (clearWhenFull) {
            put(clear);
            restart();
        }
        run = std::string(1, char(index));
    }
    if (!run.empty()) put(table[run]);
    // The decoder has added the last string by now, and counts the code widths from it.
    if (next == 1 << width && width < 12) ++width;
    put(clear + 1);
    if (count > 0) bytes += char(bits & 0xFF);
    std::string blocks(1, char(minimum));
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const std::string block = bytes.substr(at, 255);
        blocks += char(block.size()) + block;
    }
    return blocks + '\0';
}

// One frame of MakeGif: its indices row after row, as they are shown.
struct GifFrameSpec {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Indices = {};
    int Transparent = -1;
    // The graphic control's disposal method, 0 to 3.
    int Disposal = 1;
    // A colour table of the frame's own, RGB triples for a power of two colours; empty for none.
    std::string Palette = {};
    bool Interlaced = false;
};

// The bits of a packed field that give a colour table's size.
inline int TableBits(const std::string& palette) {
    int bits = 0;
    while ((6 << bits) < int(palette.size())) ++bits;
    return bits;
}

inline std::string Word(int value) {
    return {char(value & 0xFF), char(value >> 8 & 0xFF)};
}

// Rows in the order an interlaced frame stores them: every 8th from 0, every 8th from 4, every
// 4th from 2, every 2nd from 1.
inline std::vector<uint8_t> Interlace(const GifFrameSpec& frame) {
    std::vector<uint8_t> stored;
    for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = first; y < frame.Height; y += step) {
            const auto row = frame.Indices.begin() + ptrdiff_t{y} * frame.Width;
            stored.insert(stored.end(), row, row + frame.Width);
        }
    }
    return stored;
}

// A GIF89a of the given logical screen, global colour table (as for a frame's) and frames, each
// coded with a minimum code size of 8.
inline std::string MakeGif(int width, int height, const std::string& palette,
                           const std::vector<GifFrameSpec>& frames) {
    std::string gif = "GIF89a" + Word(width) + Word(height) +
                      char(palette.empty() ? 0 : 0x80 | TableBits(palette)) + '\0' + '\0' + palette;
    for (const GifFrameSpec& frame : frames) {
        gif +=
            std::string{0x21, char(0xF9), 4, char(frame.Disposal << 2 | (frame.Transparent >= 0))} +
            Word(4) + char(std::max(frame.Transparent, 0)) + '\0';
        const int packed = (frame.Palette.empty() ? 0 : 0x80 | TableBits(frame.Palette)) |
                           (frame.Interlaced ? 0x40 : 0);
        gif += ',' + Word(frame.Left) + Word(frame.Top) + Word(frame.Width) + Word(frame.Height) +
               char(packed) + frame.Palette +
               EncodeGifCodes(frame.Interlaced ? Interlace(frame) : frame.Indices, 8);
    }
    return gif + ';';
}

}  // namespace mojitally::TestSupport
