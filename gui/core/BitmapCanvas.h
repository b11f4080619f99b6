#pragma once

#include <cstdint>
#include <vector>

#include "gui/core/Canvas.h"

namespace mojitally::Gui {

// Whole device pixels [Left, Right) x [Top, Bottom).
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Rows of 32-bit pixels, 0xAARRGGBB, top row first, no gap between rows; borrowed.
struct PixelBuffer {
    uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
};

// A canvas on pixels in memory at `scale` device pixels per logical pixel. It fills rectangles
// and draws pictures itself, covering each device pixel whose centre lies inside, and leaves text
// to the window system's text engine in a derived class. What it draws is opaque.
class BitmapCanvas : public Canvas {
  public:
    BitmapCanvas(PixelBuffer target, float scale, PixelRect clip);

    void SetFillColor(Color color) override { color_ = color; }
    void FillRect(const RectF& rect, float opacity) override;
    void DrawImage(const RectF& target, const ImageView& image) override;
    void Save() override { states_.push_back(state_); }
    void Restore() override;
    void Translate(float dx, float dy) override;
    void ClipRect(const RectF& rect) override;

  protected:
    Color FillColor() const { return color_; }
    float Scale() const { return scale_; }
    PixelBuffer Target() const { return target_; }
    // `rect` of the current coordinates in device pixels, and the pixels it covers.
    RectF ToDevice(const RectF& rect) const;
    static PixelRect Covered(const RectF& device);
    PixelRect Clip() const { return state_.Clip; }

  private:
    struct State {
        float OffsetX = 0;
        float OffsetY = 0;
        PixelRect Clip;
    };

    PixelBuffer target_;
    float scale_;
    Color color_ = 0xFF000000;
    State state_;
    std::vector<State> states_;
};

// What `a` and `b` both cover; empty when they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

}  // namespace mojitally::Gui
