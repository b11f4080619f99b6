#pragma once

#include <string>
#include <vector>

#include "gui/core/Canvas.h"

namespace mojitally::Gui {

// A text a paint handler drew, with the font family it asked for.
struct DrawnText {
    std::u16string Family;
    std::u16string Text;
};

// A canvas that draws nothing and keeps every text drawn on it: painting a form on it tells
// which characters the window shows in which fonts.
class TextRecorder : public Canvas {
  public:
    const std::vector<DrawnText>& Texts() const { return texts_; }

    void SetFillColor(Color) override {}
    void SetFontFamily(const std::u16string& family) override { family_ = family; }
    void SetFontSize(float) override {}
    void FillRect(const RectF&, float) override {}
    float TextWidth(const std::u16string&) override { return 0; }
    void FillText(const RectF&, const std::u16string& text, WordWrap, float, TextDirection,
                  TextAlign, TextAlign) override {
        texts_.push_back({family_, text});
    }
    void DrawImage(const RectF&, const ImageView&) override {}
    void Save() override {}
    void Restore() override {}
    void Translate(float, float) override {}
    void ClipRect(const RectF&) override {}

  private:
    std::u16string family_;
    std::vector<DrawnText> texts_;
};

}  // namespace mojitally::Gui
