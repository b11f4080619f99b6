#include "lib/types/Unit_Type.h"

#include "lib/datetime/Unit_DateTimeStr.h"

namespace Unit_Type {
namespace {
std::u16string iconFontName;
}

const std::u16string& IconFontName = iconFontName;

void detail::SetIconFontName(std::u16string name) {
    iconFontName = std::move(name);
}

bool RDate::IsEmpty() const {
    return Year == 0 || Month == 0 || Day == 0;
}

bool RDate::Equal(const RDate& Date) const {
    return Year == Date.Year && Month == Date.Month && Day == Date.Day;
}

std::u16string RDate::KanjiText() const {
    return Unit_DateTimeStr::DateText(*this, std::u16string(Unit_DateTimeStr::KanjiMarker), 0, 0,
                                      0);
}

void RDate::Init() {
    *this = RDate();
}

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_Type
