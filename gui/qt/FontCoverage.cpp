/*
 * Warns once on standard error about characters of a form that no installed font can draw.
 * WarnOfUncoveredCharacters paints the form onto a TextRecorder. UncoveredCharacters then asks
 * fontconfig, for each recorded text's family, which characters the sorted fonts cover together,
 * and collects those outside that union.
 */
#include "gui/qt/FontCoverage.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "gui/core/Form.h"
#include "platform/os/ProgramIdentity.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally::Gui {
namespace {

// Debian's package of the Japanese Gothic the window's fonts are substituted by first.
constexpr const char* JapaneseFontPackage = "fonts-ipaexfont-gothic";

struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using CharSet = std::unique_ptr<FcCharSet, CharSetDeleter>;

// Every character that the fonts fontconfig offers for `family` cover together: the family and
// its substitutes first, then the fallbacks it sorts after them.
CharSet CoverageOf(const QString& family) {
    // The family and each of its Qt substitutes are added as families of one pattern, the
    // requested family first.
    FcPattern* pattern = FcPatternCreate();
    for (const QString& name : QStringList{family} + QFont::substitutes(family)) {
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.toUtf8().constData()));
    }
    // The configured and default substitutions fill the pattern in as they would for a real match,
    // so the sort sees the same fallbacks.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcCharSet* covered = nullptr;
    FcResult result = FcResultNoMatch;
    // With trim on, fonts that add no new characters are left out and the union of the rest comes
    // back in covered. Only that set is kept; the font list is freed.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, &covered, &result);
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    // When no coverage comes back, an empty set stands in, so every character of that text counts
    // as uncovered.
    return CharSet(covered ? covered : FcCharSetCreate());
}

}  // namespace

std::u32string UncoveredCharacters(const std::vector<DrawnText>& texts) {
    std::u32string uncovered;
    for (const DrawnText& drawn : texts) {
        const CharSet covered = CoverageOf(QString::fromStdU16String(drawn.Family));
        for (char32_t c : QString::fromStdU16String(drawn.Text).toStdU32String()) {
            // The linear find keeps each character once, in first-seen order.
            if (!FcCharSetHasChar(covered.get(), c) && uncovered.find(c) == std::u32string::npos) {
                uncovered += c;
            }
        }
    }
    return uncovered;
}

void WarnOfUncoveredCharacters(Form& form) {
    // Any call after the first returns at once, whatever form it is given.
    static bool checked = false;
    if (checked) return;
    checked = true;
    TextRecorder recorder;
    form.PaintAll(recorder, form.ClientRect());
    const std::u32string uncovered = UncoveredCharacters(recorder.Texts());
    if (uncovered.empty()) return;
    const std::string characters =
        Platform::Utf16ToAnsi(QString::fromStdU32String(uncovered).toStdU16String());
    std::fprintf(stderr,
                 "%s: no installed font can draw \"%s\", so the window shows boxes in their "
                 "place; install the package %s for a Japanese font\n",
                 Platform::Identity::CommandName, characters.c_str(), JapaneseFontPackage);
    std::fflush(stderr);
}

}  // namespace mojitally::Gui
