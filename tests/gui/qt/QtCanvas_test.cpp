#include "gui/qt/QtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace mojitally;

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Navy = 0xFF182040;
constexpr QRgb Red = 0xFFFF0000;

struct Pixel {
    int x, y;
    QRgb colour;
};

void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels) {
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour);
    }
}

class QtCanvasPaint : public testing::Test {
  protected:
    QtCanvasPaint() { image.fill(White); }

    QImage image{20, 20, QImage::Format_ARGB32_Premultiplied};
};

// What a control paints lands at its place, stays inside its rectangle, and leaves no
// translation or clip behind for what is painted after it.
TEST_F(QtCanvasPaint, RestoreUndoesTranslationAndClip) {
    QPainter painter(&image);
    Gui::QtCanvas canvas(painter);
    canvas.Save();
    canvas.Translate(5, 5);
    canvas.ClipRect({0, 0, 4, 4});
    canvas.SetFillColor(Navy);
    canvas.FillRect({-10, -10, 100, 100}, 1);
    canvas.Restore();
    canvas.SetFillColor(Red);
    canvas.FillRect({0, 0, 2, 2}, 1);
    canvas.FillRect({15, 15, 20, 20}, 1);
    painter.end();
    ExpectPixels(image, {{5, 5, Navy},
                         {8, 8, Navy},
                         {4, 4, White},
                         {9, 9, White},
                         {0, 0, Red},
                         {1, 1, Red},
                         {2, 2, White},
                         {16, 16, Red}});
}

// Pixels are 0xAARRGGBB; a transparent one leaves what lies below.
TEST_F(QtCanvasPaint, DrawImageScalesTheBgraPictureIntoItsRectangle) {
    const uint32_t pixels[] = {0xFFFF0000, 0x00000000, 0xFF0000FF, 0xFF00FF00};
    QPainter painter(&image);
    Gui::QtCanvas canvas(painter);
    canvas.DrawImage({0, 0, 20, 20}, {pixels, 2, 2});
    painter.end();
    ExpectPixels(image, {{1, 1, Red}, {18, 1, White}, {1, 18, 0xFF0000FF}, {18, 18, 0xFF00FF00}});
}

// A text on one line is left out when its line misses the clip, as the window's message is on
// every repaint of the animation alone. Wherever a band of the clip crosses the line, with the
// line at the top, middle or bottom of its rectangle, the band shows what it shows unclipped.
TEST(QtCanvasText, IsDrawnWhereverItsLineMeetsTheClip) {
    auto draw = [](Gui::TextAlign vertical, const QRect& clip) {
        QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(White);
        QPainter painter(&image);
        painter.setClipRect(clip);
        Gui::TextMetricsCache metrics;
        Gui::QtCanvas canvas(painter, &metrics);
        canvas.SetFontSize(20);
        canvas.SetFillColor(Navy);
        canvas.FillText({0, 20, 120, 70}, u"Ágy閉じる", Gui::WordWrap::Off, 1,
                        Gui::TextDirection::LeftToRight, Gui::TextAlign::Leading, vertical);
        return image;
    };
    for (auto vertical :
         {Gui::TextAlign::Leading, Gui::TextAlign::Center, Gui::TextAlign::Trailing}) {
        SCOPED_TRACE(int(vertical));
        const QImage whole = draw(vertical, {0, 0, 120, 90});
        for (int top = 0; top < 90; top += 2) {
            SCOPED_TRACE(top);
            const QRect band(0, top, 120, 2);
            EXPECT_EQ(draw(vertical, band).copy(band), whole.copy(band));
        }
    }
}

}  // namespace
