#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "gui/qt/QtCanvas.h"
#include "lib/types/Unit_Type.h"

namespace {

// Every text the window draws has a glyph for each of its characters in the font it asks for.
TEST(WindowFonts, EveryTextHasItsGlyphs) {
    struct Row {
        QString family;
        QString text;
    };
    const QString iconFont = QString::fromStdU16String(Unit_Type::IconFontName);
    for (const Row& row : {
             Row{"游ゴシック", "今日は 0123456789,文字 入力しました。"},
             Row{"Yu Gothic UI", "次回から表示しない閉じる"},
             Row{iconFont, QString(QChar(0xE8FB))},
             Row{"Segoe Fluent Icons", QString(QChar(0xE8FB))},
         }) {
        SCOPED_TRACE(row.family.toStdString());
        const QFontMetrics metrics{QFont(row.family)};
        for (QChar c : row.text) {
            EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
        }
    }
}

TEST(WindowFonts, JapaneseNamesResolveToAnInstalledJapaneseFont) {
    for (const char* family : {"游ゴシック", "Yu Gothic UI"}) {
        SCOPED_TRACE(family);
        EXPECT_EQ(QFontInfo(QFont(family)).family(), "IPAexGothic");
    }
}

// Sizes are ems in logical pixels whatever the device's resolution. (Qt rounds the pixel size of
// a font to a whole number, so fractional sizes, which the window does not use, come out rounded.)
TEST(WindowFonts, SizesAreEmHeightsInLogicalPixels) {
    for (int dpi : {96, 144}) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        QPainter painter(&image);
        for (float size : {30.0f, 18.0f, 17.0f, 16.0f}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, size " << size);
            const QFont font = Gui::QtCanvas::FontFor("Yu Gothic UI", size, painter);
            // A Japanese ideograph is one em wide.
            EXPECT_NEAR(QFontMetricsF(font, &image).horizontalAdvance(QChar(u'今')), size, 0.1);
        }
    }
}

}  // namespace
