/*
 * Holds the shared text-drawing options and the fallback font family, both cleared when the module
 * stops.
 */
#include <mojitally/All_Draw.h>

namespace mojitally::All_Draw {

RAllDrawTextOption TextOption;
std::u16string FallbackFontFamilyName;
std::unique_ptr<RAllDrawTextOption> SavedTextOption;

// FinalizeModule restores the plain default-constructed options, not these.
void RAllDrawTextOption::Init() {
    *this = RAllDrawTextOption();
    Leading.Init();
    Transparent = true;
    TextOpacity = 1.0f;
}

void InitializeModule() {}

void FinalizeModule() {
    SavedTextOption.reset();
    TextOption = RAllDrawTextOption();
    FallbackFontFamilyName.clear();
}

}  // namespace mojitally::All_Draw
