/*
 * Keeps the icon font name in a private string that the header exposes read-only by reference and
 * that only detail::SetIconFontName changes, and gives RDate its emptiness test, equality, kanji
 * text and reset.
 */
#include <mojitally/Unit_Type.h>

#include <mojitally/Unit_DateTimeStr.h>

namespace mojitally::Unit_Type {
namespace {
std::u16string iconFontName;
}

const std::u16string& IconFontName = iconFontName;

void detail::SetIconFontName(std::u16string name) {
    iconFontName = std::move(name);
}

// Any zero part makes a date empty, so a date with only its day unset counts as empty too.
bool RDate::IsEmpty() const noexcept {
    return Year == 0 || Month == 0 || Day == 0;
}

bool RDate::Equal(const RDate& Date) const noexcept {
    return Year == Date.Year && Month == Date.Month && Day == Date.Day;
}

std::u16string RDate::KanjiText() const {
    return Unit_DateTimeStr::DateText(*this, std::u16string(Unit_DateTimeStr::KanjiMarker), 0, 0,
                                      0);
}

void RDate::Init() noexcept {
    *this = RDate();
}

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace mojitally::Unit_Type
