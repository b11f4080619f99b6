#pragma once

#include <cstdint>

#include <mojitally/Export.h>

// The point and rectangle types that the environment and drawing modules share, and the
// conversion from float to integer rectangles.
namespace mojitally::Unit_Rect {

struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const Rect&) const = default;
};

// The window layer has a RectF of its own (Gui::RectF): it and lib/ are siblings that use none
// of each other's headers, and this one is the modules' plain record without geometry.
struct RectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

// Each coordinate truncated toward zero. A coordinate beyond the 32-bit range (infinities
// included) saturates to the nearest end of the range, and NaN gives 0.
[[nodiscard]] MOJITALLY_API Rect RectFToRect(const RectF& R) noexcept;

}  // namespace mojitally::Unit_Rect
