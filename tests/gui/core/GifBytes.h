#pragma once

#include <initializer_list>
#include <string>

namespace mojitally::TestSupport {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += char(value);
    return bytes;
}

// A 10 x 8 GIF of two frames: the first whole and restored to the background afterwards
// (packed field `firstControl`), the second at (3, 2) sized 4 x 5 with a colour table of its
// own and kept; between them the looping extension and a comment that readers must skip.
inline std::string TwoFrameGif(int firstControl = 0x09) {
    return "GIF89a" + Bytes({10, 0, 8, 0, 0x80, 0, 0}) + Bytes({0, 0, 0, 255, 255, 255}) +
           Bytes({0x21, 0xFF, 11}) + "NETSCAPE2.0" + Bytes({3, 1, 0, 0, 0}) +
           Bytes({0x21, 0xF9, 4, firstControl, 4, 0, 0, 0}) +
           Bytes({0x2C, 0, 0, 0, 0, 10, 0, 8, 0, 0x00, 2, 2, 0xAA, 0xBB, 0}) +
           Bytes({0x21, 0xFE, 3, 'a', 'b', 'c', 0}) + Bytes({0x21, 0xF9, 4, 0x04, 4, 0, 0, 0}) +
           Bytes({0x2C, 3, 0, 2, 0, 4, 0, 5, 0, 0x80, 1, 2, 3, 4, 5, 6, 2, 1, 0xCC, 0}) +
           Bytes({0x3B});
}

// A 10 x 8 GIF of whole frames that stay the given hundredths of a second.
inline std::string GifWithDelays(std::initializer_list<int> hundredths) {
    std::string gif = "GIF89a" + Bytes({10, 0, 8, 0, 0x80, 0, 0}) + Bytes({0, 0, 0, 255, 255, 255});
    for (int delay : hundredths) {
        gif += Bytes({0x21, 0xF9, 4, 0x04, delay & 0xFF, delay >> 8, 0, 0}) +
               Bytes({0x2C, 0, 0, 0, 0, 10, 0, 8, 0, 0x00, 2, 2, 0xAA, 0xBB, 0});
    }
    return gif + Bytes({0x3B});
}

}  // namespace mojitally::TestSupport
