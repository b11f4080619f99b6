#pragma once

#include <QFont>

#include "gui/core/Canvas.h"
#include "gui/core/TextMetricsCache.h"

class QPainter;

namespace mojitally::Gui {

// The canvas on a QPainter, which stays the caller's, as does the cache of text metrics that
// it may be given. A text on one line whose line lies outside the painter's clip is not drawn.
class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(QPainter& painter, TextMetricsCache* metrics = nullptr)
        : painter_(painter), metrics_(metrics) {}

    void SetFillColor(Color color) override { color_ = color; }
    void SetFontFamily(const std::u16string& family) override;
    void SetFontSize(float size) override;
    void FillRect(const RectF& rect, float opacity) override;
    float TextWidth(const std::u16string& text) override;
    void FillText(const RectF& rect, const std::u16string& text, WordWrap wrap, float opacity,
                  TextDirection direction, TextAlign horizontal, TextAlign vertical) override;
    void DrawImage(const RectF& target, const ImageView& image) override;
    void Save() override;
    void Restore() override;
    void Translate(float dx, float dy) override;
    void ClipRect(const RectF& rect) override;

    // The font for an em height in logical pixels on `painter`'s device.
    static QFont FontFor(const QString& family, float size, const QPainter& painter);

  private:
    QFont CurrentFont() const;
    TextMetricsCache::Font MetricsFont() const;
    float MeasureText(const std::u16string& text) const;
    float LineHeight() const;
    // Whether the line of a text on one line in `rect`, placed as `vertical` says, meets the clip.
    bool LineMeetsClip(const RectF& rect, TextAlign vertical) const;

    QPainter& painter_;
    TextMetricsCache* metrics_;
    Color color_ = 0xFF000000;
    std::u16string familyName_;
    QString family_;
    float size_ = 12;
};

}  // namespace mojitally::Gui
