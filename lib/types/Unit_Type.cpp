#include "lib/types/Unit_Type.h"

namespace Unit_Type {
namespace {
std::u16string iconFontName;
}

const std::u16string& IconFontName = iconFontName;

void detail::SetIconFontName(std::u16string name) { iconFontName = std::move(name); }

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_Type
