/*
 * A Gui::Canvas for tests that draws nothing. Each call appends one line of text to Calls, so a
 * test can compare what a control drew with an expected list of lines. Numbers read the same in
 * every locale, and rectangles are written as their four edges.
 */
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/core/Canvas.h"
#include "platform/text/Utf.h"

namespace mojitally::TestSupport {

// A canvas that writes down every call as a line of text. Texts are 10 pixels wide per code unit.
class RecordingCanvas : public Gui::Canvas {
  public:
    std::vector<std::string> Calls;

    void SetFillColor(Gui::Color color) override {
        // %X writes upper-case hex without leading zeros, so 0xFF0000AA logs as FF0000AA.
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", color);
        Calls.push_back(std::string("fill colour ") + hex);
    }
    void SetFontFamily(const std::u16string& family) override {
        // UTF-16 text is logged as UTF-8, so each line compares as a std::string.
        Calls.push_back("font family " + Platform::EncodeUtf8(family));
    }
    void SetFontSize(float size) override { Calls.push_back("font size " + Number(size)); }
    void FillRect(const Gui::RectF& rect, float opacity) override {
        Calls.push_back("fill rect " + Rect(rect) + " opacity " + Number(opacity));
    }
    float TextWidth(const std::u16string& text) override {
        Calls.push_back("text width " + Platform::EncodeUtf8(text));
        // size() counts UTF-16 code units, so a character written as a surrogate pair measures 20.
        return 10.0f * static_cast<float>(text.size());
    }
    void FillText(const Gui::RectF& rect, const std::u16string& text, Gui::WordWrap wrap,
                  float opacity, Gui::TextDirection direction, Gui::TextAlign horizontal,
                  Gui::TextAlign vertical) override {
        // The optional parts appear only when set: " wrapped" for WordWrap::On and " rtl" for
        // right to left. Both alignments are always written, horizontal first.
        Calls.push_back("fill text " + Rect(rect) + " \"" + Platform::EncodeUtf8(text) + "\"" +
                        (wrap == Gui::WordWrap::On ? " wrapped" : "") + " opacity " +
                        Number(opacity) +
                        (direction == Gui::TextDirection::RightToLeft ? " rtl" : "") + " " +
                        Align(horizontal) + " " + Align(vertical));
    }
    void DrawImage(const Gui::RectF& target, const Gui::ImageView& image) override {
        // Only the target and the image's size are logged, never its pixels.
        Calls.push_back("draw image " + Rect(target) + " " + std::to_string(image.Width) + "x" +
                        std::to_string(image.Height));
    }
    void Save() override { Calls.emplace_back("save"); }
    void Restore() override { Calls.emplace_back("restore"); }
    void Translate(float dx, float dy) override {
        Calls.push_back("translate " + Number(dx) + ", " + Number(dy));
    }
    void ClipRect(const Gui::RectF& rect) override { Calls.push_back("clip " + Rect(rect)); }

    // As printf's %g would write it in the C locale: the log reads the same in every language,
    // where %g writes a decimal comma in some.
    static std::string Number(float value) {
        char text[32];
        // General format with precision 6 matches %g: 1.5 gives 1.5, 2 gives 2, and 1234567 gives
        // 1.23457e+06.
        const auto end =
            std::to_chars(text, text + sizeof text, double(value), std::chars_format::general, 6);
        // to_chars writes no terminator, so the string is cut at end.ptr.
        return std::string(text, end.ptr);
    }
    // Written as Left, Top, Right, Bottom, edges rather than a width and height.
    static std::string Rect(const Gui::RectF& r) {
        return "(" + Number(r.Left) + ", " + Number(r.Top) + ", " + Number(r.Right) + ", " +
               Number(r.Bottom) + ")";
    }

  private:
    static std::string Align(Gui::TextAlign align) {
        switch (align) {
            case Gui::TextAlign::Leading:
                return "leading";
            case Gui::TextAlign::Center:
                return "centre";
            case Gui::TextAlign::Trailing:
                return "trailing";
        }
        // Reached only for a value outside the three named alignments, which then logs as "?".
        return "?";
    }
};

}  // namespace mojitally::TestSupport
