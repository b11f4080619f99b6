#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <mojitally/Unit_Str.h>
#include "app/Form_MojitallyMain.h"
#include "gui/qt/QtCanvas.h"
#include "gui/qt/QtFormHost.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::Form_MojitallyMain::TFormMojitallyMain;

const QRgb Navy = 0xFF182040;
const QRgb PaperWhite = 0xFFFFFFF9;

// The whole window painted as the screen would show it, before the animation has a frame.
class WindowRender : public testing::Test {
  protected:
    QImage Render() {
        QImage image(570, 460, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        Gui::QtCanvas canvas(painter);
        form.PaintAll(canvas, form.ClientRect());
        return image;
    }

    // Pixels that are not paper white inside the rectangle [left, right) x [top, bottom).
    static QRect InkBounds(const QImage& image, QRect area) {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != PaperWhite) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    static int CountColour(const QImage& image, QRect area, QRgb colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour;
        }
        return count;
    }
    static bool HasColour(const QImage& image, QRect area, QRgb colour) {
        return CountColour(image, area, colour) > 0;
    }

    TestSupport::TempHome home;
    Gui::QtFormHost host;
    TFormMojitallyMain form{host};
};

TEST_F(WindowRender, FramePanelCheckBoxAndButtonStandWhereLaidOut) {
    const QImage image = Render();
    struct Point {
        const char* name;
        int x, y;
        QRgb colour;
    };
    for (const Point& p : {
             Point{"frame top left", 0, 0, Navy},
             Point{"frame inner corner", 3, 3, Navy},
             Point{"frame bottom right", 569, 459, Navy},
             Point{"panel corner", 4, 4, PaperWhite},
             Point{"panel bottom right", 565, 455, PaperWhite},
             Point{"box top left", 56, 392, Navy},
             Point{"box bottom right", 72, 408, Navy},
             Point{"outside box", 55, 391, PaperWhite},
             Point{"past box", 73, 409, PaperWhite},
             Point{"empty box inside", 64, 400, PaperWhite},
             Point{"button top left", 408, 376, Navy},
             Point{"button bottom right", 520, 425, Navy},
             Point{"left of button", 407, 400, PaperWhite},
             Point{"below button", 460, 426, PaperWhite},
             Point{"no hover mark", 418, 386, Navy},
         }) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour);
    }
    const QRect label = InkBounds(image, QRect(74, 384, 151, 33));
    EXPECT_GE(label.left(), 81);
    EXPECT_LE(label.right(), 225);
    EXPECT_TRUE(HasColour(image, QRect(430, 390, 70, 20), PaperWhite)) << "button label";
}

TEST_F(WindowRender, TickedBoxHasAWhiteMarkAndNoInnerSquare) {
    form.Checked = true;
    const QImage image = Render();
    EXPECT_TRUE(HasColour(image, QRect(57, 393, 15, 15), PaperWhite)) << "check mark";
    // The empty box's inner square would make all of these white.
    EXPECT_LT(CountColour(image, QRect(58, 394, 13, 13), PaperWhite), 13 * 13 / 2);
    EXPECT_EQ(image.pixel(56, 392), Navy);
}

TEST_F(WindowRender, HoverMarkIsTwelvePixelsSquare) {
    form.CloseButtonMouseHover = true;
    const QImage image = Render();
    for (auto [x, y, colour] : {std::tuple{412, 380, PaperWhite},
                                {423, 391, PaperWhite},
                                {411, 380, Navy},
                                {424, 391, Navy},
                                {412, 392, Navy}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(image.pixel(x, y), colour);
    }
}

// The message is centred by its advance width, so its ink is not: the full stop at its end
// carries its ink at the left of its box. The box is found from the ink and the bearings of the
// first and last glyphs. The longest count makes the message a little wider than the panel;
// its left end then lies on the frame, where navy ink cannot be seen, and only the right end
// is checked.
TEST_F(WindowRender, MessageStandsCentredOnOneLineBelowForty) {
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    const QFontMetricsF metrics(Gui::QtCanvas::FontFor("游ゴシック", 30, painter), &probe);
    const double leftBearing = metrics.leftBearing(QChar(u'今'));
    const double rightBearing = metrics.rightBearing(QChar(u'。'));
    for (int32_t count : {0, 999, 1000, 1234567, 2147483647}) {
        SCOPED_TRACE(count);
        form.InputCharCount = count;
        const QString message = QString::fromStdU16String(
            u"今日は " + Unit_Str::FormatIntStr(count, 0, true, false) + u"文字 入力しました。");
        const double width = metrics.horizontalAdvance(message);
        const QImage image = Render();
        const QRect ink = InkBounds(image, QRect(4, 4, 562, 89));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), 40);
        EXPECT_LE(ink.bottom(), 40 + 45) << "a second line";
        EXPECT_NEAR(ink.right() + 1 + rightBearing, (570 + width) / 2, 2);
        if (ink.left() > 4) {
            EXPECT_NEAR(ink.left() - leftBearing, (570 - width) / 2, 2);
        }
    }
}

}  // namespace
