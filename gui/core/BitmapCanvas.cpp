#include "gui/core/BitmapCanvas.h"

#include <algorithm>
#include <cmath>

namespace mojitally::Gui {
namespace {

struct Premultiplied {
    float A = 0, R = 0, G = 0, B = 0;
};

Premultiplied Unpack(uint32_t pixel, float weight) {
    const float a = float(pixel >> 24) / 255 * weight;
    return {a, float((pixel >> 16) & 0xFF) * a, float((pixel >> 8) & 0xFF) * a,
            float(pixel & 0xFF) * a};
}

void Add(Premultiplied& sum, const Premultiplied& part) {
    sum.A += part.A, sum.R += part.R, sum.G += part.G, sum.B += part.B;
}

// `value` to the nearest whole number, halves away from zero, as std::lround, clamped to a
// channel. Adding a half is exact in double for any float, and truncation towards zero then
// rounds every value above -0.5 as lround does; anything lower clamps to 0 either way.
// MinGW's lround is a library call that took more time than the rest of the blend.
uint32_t RoundedChannel(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact for a float widened first, as above.
    return uint32_t(std::clamp(int(double(value) + 0.5), 0, 255));
}

// `source` (premultiplied) over the opaque pixel `below`.
uint32_t Over(const Premultiplied& source, uint32_t below) {
    const float keep = 1 - source.A;
    auto channel = [&](float top, int shift) {
        return RoundedChannel(top + float((below >> shift) & 0xFF) * keep) << shift;
    };
    return 0xFF000000 | channel(source.R, 16) | channel(source.G, 8) | channel(source.B, 0);
}

// Where a device pixel's centre falls in the picture, in the picture's pixels: the two pixels it
// lies between and how far towards the second. Edges repeat outwards.
struct Sample {
    int First, Second;
    float Towards;
};

Sample SampleAt(float centre, float start, float length, int pixels) {
    const float at =
        std::clamp((centre - start) / length * float(pixels) - 0.5f, 0.0f, float(pixels - 1));
    const int first = int(at);
    return {first, std::min(first + 1, pixels - 1), at - float(first)};
}

}  // namespace

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const PixelRect meet{std::max(a.Left, b.Left), std::max(a.Top, b.Top),
                         std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    return meet.Empty() ? PixelRect{} : meet;
}

BitmapCanvas::BitmapCanvas(PixelBuffer target, float scale, PixelRect clip)
    : target_(target), scale_(scale) {
    state_.Clip = Intersection(clip, {0, 0, target.Width, target.Height});
}

void BitmapCanvas::Restore() {
    if (states_.empty()) return;
    state_ = states_.back();
    states_.pop_back();
}

void BitmapCanvas::Translate(float dx, float dy) {
    state_.OffsetX += dx;
    state_.OffsetY += dy;
}

void BitmapCanvas::ClipRect(const RectF& rect) {
    state_.Clip = Intersection(state_.Clip, Covered(ToDevice(rect)));
}

RectF BitmapCanvas::ToDevice(const RectF& rect) const {
    return {(rect.Left + state_.OffsetX) * scale_, (rect.Top + state_.OffsetY) * scale_,
            (rect.Right + state_.OffsetX) * scale_, (rect.Bottom + state_.OffsetY) * scale_};
}

PixelRect BitmapCanvas::Covered(const RectF& device) {
    auto first = [](float edge) { return int(std::ceil(edge - 0.5f)); };
    return {first(device.Left), first(device.Top), first(device.Right), first(device.Bottom)};
}

// An opaque colour covers what lies below whatever it is, so it is written as it is.
void BitmapCanvas::FillRect(const RectF& rect, float opacity) {
    const PixelRect area = Intersection(Covered(ToDevice(rect)), state_.Clip);
    const Premultiplied colour = Unpack(color_, std::clamp(opacity, 0.0f, 1.0f));
    const bool opaque = colour.A == 1;
    for (int y = area.Top; y < area.Bottom; ++y) {
        uint32_t* row = target_.Pixels + size_t(y) * target_.Width;
        if (opaque) {
            std::fill(row + area.Left, row + area.Right, color_);
            continue;
        }
        for (int x = area.Left; x < area.Right; ++x) row[x] = Over(colour, row[x]);
    }
}

// Each device pixel is the bilinear blend of the four picture pixels around its centre.
void BitmapCanvas::DrawImage(const RectF& target, const ImageView& image) {
    if (image.Empty()) return;
    const RectF device = ToDevice(target);
    const PixelRect area = Intersection(Covered(device), state_.Clip);
    if (area.Empty()) return;
    std::vector<Sample> columns;
    for (int x = area.Left; x < area.Right; ++x) {
        columns.push_back(SampleAt(float(x) + 0.5f, device.Left, device.Width(), image.Width));
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        const Sample row = SampleAt(float(y) + 0.5f, device.Top, device.Height(), image.Height);
        const uint32_t* upper = image.Pixels + size_t(row.First) * image.Width;
        const uint32_t* lower = image.Pixels + size_t(row.Second) * image.Width;
        uint32_t* out = target_.Pixels + size_t(y) * target_.Width;
        for (int x = area.Left; x < area.Right; ++x) {
            const Sample& column = columns[size_t(x - area.Left)];
            const float right = column.Towards, down = row.Towards;
            Premultiplied sum;
            Add(sum, Unpack(upper[column.First], (1 - right) * (1 - down)));
            Add(sum, Unpack(upper[column.Second], right * (1 - down)));
            Add(sum, Unpack(lower[column.First], (1 - right) * down));
            Add(sum, Unpack(lower[column.Second], right * down));
            out[x] = Over(sum, out[x]);
        }
    }
}

}  // namespace mojitally::Gui
