#pragma once

#include <QFont>

#include "platform/gui/core/Canvas.h"

class QPainter;

namespace Gui {

// The canvas on a QPainter, which stays the caller's.
class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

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

    QPainter& painter_;
    Color color_ = 0xFF000000;
    QString family_;
    float size_ = 12;
};

}  // namespace Gui
