#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <mojitally/Export.h>
#include <mojitally/Unit_Rect.h>
#include <mojitally/Unit_Type.h>

// The option record of one text-drawing call, with its defaults.
namespace mojitally::All_Draw {

// Stops by releasing SavedTextOption, the texts of TextOption and FontFamilyName.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

struct RAllDrawTextOptionAccess;

// A value record: copying it copies its texts. A fresh record holds zero, false and empty in
// every field; Init gives it the drawing defaults.
class MOJITALLY_API RAllDrawTextOption {
  public:
    Unit_Rect::Rect DrawRect;
    Unit_Rect::Rect ClipRect;
    int32_t X = 0;
    int32_t Y = 0;
    std::u16string Text;
    bool Vertical = false;
    std::u16string FontFamilyName;
    int32_t FontHeight = 0;
    int32_t FontWeight = 0;
    bool Bold = false;
    bool Italic = false;
    Unit_Type::RLeading Leading;
    uint32_t TextColor = 0;  // ARGB, alpha in the top byte
    uint32_t BackColor = 0;  // ARGB, alpha in the top byte
    bool Transparent = false;
    float TextOpacity = 0.0f;
    bool Rotate90 = false;
    bool Clipping = false;
    bool Centering = false;
    bool EmojiColorEnable = false;
    bool EmojiColorCashEnable = false;

    void Init();
    bool operator==(const RAllDrawTextOption&) const = default;

  private:
    // Tests reach the private field through this.
    friend struct RAllDrawTextOptionAccess;

    std::u16string FFontName;
};

// Module-level state for drawing code built on this module: an option record it may share
// between calls (not given its defaults at start), the family to fall back on when a record names
// none, and an option record it may save to restore later.
extern MOJITALLY_API RAllDrawTextOption TextOption;
extern MOJITALLY_API std::u16string FallbackFontFamilyName;
extern MOJITALLY_API std::unique_ptr<RAllDrawTextOption> SavedTextOption;

}  // namespace mojitally::All_Draw
