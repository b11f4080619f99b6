#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <memory>

#include <mojitally/Unit_Type.h>
#include "gui/qt/QtCanvas.h"

using namespace mojitally;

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

// Every name the installed font has, in each language it carries one for. Qt reports a family
// in the user's language (IPAex Gothic is "IPAexゴシック" in a Japanese locale), so a test that
// means the font, not its name in one language, compares against all of them.
QStringList FamilyNamesOf(const char* family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    QStringList names;
    for (int font = 0; fonts && font < fonts->nfont; ++font) {
        FcChar8* name = nullptr;
        for (int i = 0;
             FcPatternGetString(fonts->fonts[font], FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            names << QString::fromUtf8(reinterpret_cast<const char*>(name));
        }
    }
    return names;
}

TEST(WindowFonts, JapaneseNamesResolveToAnInstalledJapaneseFont) {
    const QStringList ipaex = FamilyNamesOf("IPAexGothic");
    ASSERT_TRUE(ipaex.contains("IPAexGothic")) << ipaex.join(", ").toStdString();
    for (const char* family : {"游ゴシック", "Yu Gothic UI"}) {
        SCOPED_TRACE(family);
        const QString resolved = QFontInfo(QFont(family)).family();
        EXPECT_TRUE(ipaex.contains(resolved)) << resolved.toStdString();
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
