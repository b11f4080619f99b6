#include "gui/win32/Win32Canvas.h"

#include <vector>

namespace mojitally::Gui {
namespace {

DWRITE_TEXT_ALIGNMENT Horizontal(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return DWRITE_TEXT_ALIGNMENT_CENTER;
        case TextAlign::Trailing:
            return DWRITE_TEXT_ALIGNMENT_TRAILING;
        case TextAlign::Leading:
            break;
    }
    return DWRITE_TEXT_ALIGNMENT_LEADING;
}

DWRITE_PARAGRAPH_ALIGNMENT Vertical(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return DWRITE_PARAGRAPH_ALIGNMENT_CENTER;
        case TextAlign::Trailing:
            return DWRITE_PARAGRAPH_ALIGNMENT_FAR;
        case TextAlign::Leading:
            break;
    }
    return DWRITE_PARAGRAPH_ALIGNMENT_NEAR;
}

}  // namespace

// Text is laid out in device pixels, the font scaled with the rest, on a render target of one
// pixel per DIP: Wine's render target scales glyphs by its pixels per DIP but not where they go.
DWRITE_TEXT_METRICS Win32Canvas::Measure(const std::u16string& text) const {
    auto layout = TextEngine::Instance().Layout(family_, size_ * Scale(), text, 1e6f, 1e6f);
    DWRITE_TEXT_METRICS metrics{};
    layout->GetMetrics(&metrics);
    return metrics;
}

float Win32Canvas::TextWidth(const std::u16string& text) {
    return metrics_.Width(MetricsFont(), text,
                          [&] { return Measure(text).widthIncludingTrailingWhitespace / Scale(); });
}

// Opacity is left out: the render target draws opaque glyphs only. A text whose line the clip
// misses is not laid out: the window's message, whenever the animation alone is repainted.
void Win32Canvas::FillText(const RectF& rect, const std::u16string& text, WordWrap wrap, float,
                           TextDirection direction, TextAlign horizontal, TextAlign vertical) {
    const RectF box = ToDevice(rect);
    if (wrap == WordWrap::Off) {
        const float line = metrics_.LineHeight(MetricsFont(), [&] { return Measure(text).height; });
        const PixelRect clip = Clip();
        const RectF device{float(clip.Left), float(clip.Top), float(clip.Right),
                           float(clip.Bottom)};
        if (!LineMayShowIn(box, vertical, line, device)) return;
    }
    auto layout =
        TextEngine::Instance().Layout(family_, size_ * Scale(), text, box.Width(), box.Height());
    layout->SetWordWrapping(wrap == WordWrap::On ? DWRITE_WORD_WRAPPING_WRAP
                                                 : DWRITE_WORD_WRAPPING_NO_WRAP);
    layout->SetReadingDirection(direction == TextDirection::RightToLeft
                                    ? DWRITE_READING_DIRECTION_RIGHT_TO_LEFT
                                    : DWRITE_READING_DIRECTION_LEFT_TO_RIGHT);
    layout->SetTextAlignment(Horizontal(horizontal));
    layout->SetParagraphAlignment(Vertical(vertical));
    DrawClipped(*layout.Get(), box);
}

// Glyphs are drawn where they fall; the pixels of their box outside the clip are put back after.
// `box` is in device pixels.
// A box that the clip does not touch is not drawn at all, which is the common case for the
// parts of the window that the animation repaints.
void Win32Canvas::DrawClipped(IDWriteTextLayout& layout, const RectF& box) {
    DWRITE_OVERHANG_METRICS overhang{};
    layout.GetOverhangMetrics(&overhang);
    const RectF ink{box.Left - overhang.left - 1, box.Top - overhang.top - 1,
                    box.Right + overhang.right + 1, box.Bottom + overhang.bottom + 1};
    const PixelBuffer pixels = Target();
    const PixelRect area = Intersection(Covered(ink), PixelRect{0, 0, pixels.Width, pixels.Height});
    const PixelRect clip = Clip();
    if (Intersection(area, clip).Empty()) return;
    const bool whole = Intersection(area, clip) == area;
    std::vector<uint32_t> saved;
    for (int y = area.Top; !whole && y < area.Bottom; ++y) {
        const uint32_t* row = pixels.Pixels + size_t(y) * pixels.Width;
        saved.insert(saved.end(), row + area.Left, row + area.Right);
    }
    TextEngine::Instance().Draw(layout, target_, box.Left, box.Top, FillColor());
    GdiFlush();
    for (int y = area.Top; !whole && y < area.Bottom; ++y) {
        uint32_t* row = pixels.Pixels + size_t(y) * pixels.Width;
        const uint32_t* before = saved.data() + size_t(y - area.Top) * (area.Right - area.Left);
        const bool rowInside = y >= clip.Top && y < clip.Bottom;
        for (int x = area.Left; x < area.Right; ++x) {
            if (!rowInside || x < clip.Left || x >= clip.Right) row[x] = before[x - area.Left];
        }
    }
}

}  // namespace mojitally::Gui
