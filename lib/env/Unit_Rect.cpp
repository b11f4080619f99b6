#include <mojitally/Unit_Rect.h>

#include <cmath>
#include <limits>

namespace mojitally::Unit_Rect {
namespace {

int32_t TruncateToInt32(float value) {
    using Limits = std::numeric_limits<int32_t>;
    // -2^31 and 2^31 are exact in a float; every float strictly between them converts defined.
    constexpr float lowest = -2147483648.0f, pastHighest = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value <= lowest) return Limits::min();
    if (value >= pastHighest) return Limits::max();
    return static_cast<int32_t>(value);
}

}  // namespace

void InitializeModule() {}
void FinalizeModule() {}

Rect RectFToRect(const RectF& R) noexcept {
    return {TruncateToInt32(R.Left), TruncateToInt32(R.Top), TruncateToInt32(R.Right),
            TruncateToInt32(R.Bottom)};
}

}  // namespace mojitally::Unit_Rect
