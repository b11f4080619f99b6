/*
 * A fake `Gui::Canvas` that turns each drawing call into one line of text, so a test can compare
 * the exact sequence of calls a painter made. Text measurement is fixed at 10 pixels per UTF-16
 * code unit, which makes layouts predictable; numbers and rectangles are printed in a short form
 * that drops trailing zeros.
 */
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/gui/Canvas.h"

namespace TestSupport {

// A canvas that writes down every call as a line of text. Texts are 10 pixels wide per code unit.
class RecordingCanvas : public Gui::Canvas {
  public:
    // One entry per call, in the order the calls came.
    std::vector<std::string> Calls;

    void SetFillColor(Gui::Color color) override {
        // The colour is printed in upper-case hexadecimal with no leading zeros.
        Calls.push_back("fill colour " + QString::number(color, 16).toUpper().toStdString());
    }
    void SetFontFamily(const std::u16string& family) override {
        Calls.push_back("font family " + Utf8(family));
    }
    void SetFontSize(float size) override { Calls.push_back("font size " + Number(size)); }
    void FillRect(const Gui::RectF& rect, float opacity) override {
        Calls.push_back("fill rect " + Rect(rect) + " opacity " + Number(opacity));
    }
    float TextWidth(const std::u16string& text) override {
        Calls.push_back("text width " + Utf8(text));
        // Counts UTF-16 code units, so "abc" measures 30 and a character outside the BMP measures
        // 20.
        return 10.0f * static_cast<float>(text.size());
    }
    void FillText(const Gui::RectF& rect, const std::u16string& text, Gui::WordWrap wrap,
                  float opacity, Gui::TextDirection direction, Gui::TextAlign horizontal,
                  Gui::TextAlign vertical) override {
        // " wrapped" and " rtl" appear only when set, so the lines for the default case stay
        // short.
        Calls.push_back("fill text " + Rect(rect) + " \"" + Utf8(text) + "\"" +
                        (wrap == Gui::WordWrap::On ? " wrapped" : "") + " opacity " +
                        Number(opacity) +
                        (direction == Gui::TextDirection::RightToLeft ? " rtl" : "") + " " +
                        Align(horizontal) + " " + Align(vertical));
    }

  private:
    static std::string Utf8(const std::u16string& text) {
        return QString::fromStdU16String(text).toStdString();
    }
    // QString::number's default form prints 2.0 as "2" and 1.5 as "1.5".
    static std::string Number(float value) { return QString::number(value).toStdString(); }
    static std::string Rect(const Gui::RectF& r) {
        return "(" + Number(r.Left) + ", " + Number(r.Top) + ", " + Number(r.Right) + ", " +
               Number(r.Bottom) + ")";
    }
    static std::string Align(Gui::TextAlign align) {
        switch (align) {
            case Gui::TextAlign::Leading:
                return "leading";
            case Gui::TextAlign::Center:
                return "centre";
            case Gui::TextAlign::Trailing:
                return "trailing";
        }
        // Reached only for a value outside the three named alignments.
        return "?";
    }
};

}  // namespace TestSupport
