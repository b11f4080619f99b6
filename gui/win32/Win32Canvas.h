#pragma once

#include <dwrite.h>

#include "gui/core/BitmapCanvas.h"
#include "gui/core/TextMetricsCache.h"
#include "gui/win32/TextEngine.h"

namespace mojitally::Gui {

// The canvas on the bitmap of a DirectWrite GDI-interop render target: fills and pictures on
// its pixels, text through DirectWrite. The render target ignores any clip, so the canvas keeps
// text to the clip itself. The cache of text metrics stays the caller's.
class Win32Canvas : public BitmapCanvas {
  public:
    Win32Canvas(IDWriteBitmapRenderTarget& target, PixelBuffer pixels, float scale, PixelRect clip,
                TextMetricsCache& metrics)
        : BitmapCanvas(pixels, scale, clip), target_(target), metrics_(metrics) {}

    void SetFontFamily(const std::u16string& family) override { family_ = family; }
    void SetFontSize(float size) override { size_ = size; }
    float TextWidth(const std::u16string& text) override;
    void FillText(const RectF& rect, const std::u16string& text, WordWrap wrap, float opacity,
                  TextDirection direction, TextAlign horizontal, TextAlign vertical) override;

  private:
    TextMetricsCache::Font MetricsFont() const { return {family_, size_, Scale()}; }
    // The size of `text` laid out on one line, in device pixels.
    DWRITE_TEXT_METRICS Measure(const std::u16string& text) const;
    // Draws `layout` in `box` (device pixels), leaving the pixels outside the clip as they were.
    void DrawClipped(IDWriteTextLayout& layout, const RectF& box);

    IDWriteBitmapRenderTarget& target_;
    TextMetricsCache& metrics_;
    std::u16string family_;
    float size_ = 12;
};

}  // namespace mojitally::Gui
