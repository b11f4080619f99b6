#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace mojitally::Animation {

inline constexpr std::uint8_t kTransparent = 255;

// The GIF's one colour table: every blend of navy, pale blue and paper white the drawing can
// make, and one transparent entry. Edge pixels are blended against paper white, the colour the
// animation is shown on.
class Palette {
  public:
    Palette();

    const std::array<QRgb, 256>& Colours() const { return colours_; }
    // One index per pixel of a premultiplied ARGB picture.
    std::vector<std::uint8_t> Index(const QImage& picture) const;

  private:
    std::array<QRgb, 256> colours_;
    std::vector<std::uint8_t> nearest_;  // by 6 bits of red, green and blue
};

}  // namespace mojitally::Animation
