#include "platform/gui/qt/QtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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

}  // namespace
