#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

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

}  // namespace
