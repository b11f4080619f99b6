#pragma once

#include <cstdint>
#include <string>

#include <mojitally/Export.h>

namespace mojitally::Unit_Type {

MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

// Family name of the system icon font; set once while the modules start (by All_File) and only
// read afterwards.
extern MOJITALLY_API const std::u16string& IconFontName;

// A calendar date. No field is checked; a zero in any field marks the date as empty.
struct MOJITALLY_API RDate {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;

    // Negative fields do not make a date empty.
    [[nodiscard]] bool IsEmpty() const noexcept;
    [[nodiscard]] bool Equal(const RDate& Date) const noexcept;
    // The date written with 年, 月 and 日, numbers in plain digits: 2026年2月3日.
    [[nodiscard]] std::u16string KanjiText() const;
    void Init() noexcept;
};

namespace detail {
void SetIconFontName(std::u16string name);
}

// The pair of leading values of a text-drawing call.
struct RLeading {
    float X = 0.0f;
    float Y = 0.0f;

    void Init() noexcept { ReflectLeading(0.0f, 0.0f); }
    void ReflectLeading(float AX, float AY) noexcept {
        X = AX;
        Y = AY;
    }
    bool operator==(const RLeading&) const = default;
};

}  // namespace mojitally::Unit_Type
