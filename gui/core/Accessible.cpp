#include "gui/core/Accessible.h"

#include <cmath>
#include <limits>

#include "gui/core/Topmost.h"

namespace mojitally::Gui {
namespace {

// Whether `to` lies wholly on the `direction` side of `from`.
bool Beyond(const RectF& from, const RectF& to, AccessibleDirection direction) {
    switch (direction) {
        case AccessibleDirection::Up:
            return to.Bottom <= from.Top;
        case AccessibleDirection::Down:
            return to.Top >= from.Bottom;
        case AccessibleDirection::Left:
            return to.Right <= from.Left;
        default:
            return to.Left >= from.Right;
    }
}

// Centre to centre, doubled.
float Distance(const RectF& from, const RectF& to) {
    return std::hypot(to.Left + to.Right - from.Left - from.Right,
                      to.Top + to.Bottom - from.Top - from.Bottom);
}

}  // namespace

void AccessibleParts::Reset(AccessibleDescription description) {
    description_ = std::move(description);
    announced_.clear();
    focused_.reset();
    for (size_t i = 0; i < Count(); ++i) announced_.push_back(Checked(i));
}

RectF AccessibleParts::Bounds(size_t index) const {
    const AccessiblePart& part = Part(index);
    return part.Target ? part.Target->Bounds() : part.Bounds;
}

bool AccessibleParts::Checked(size_t index) const {
    const AccessiblePart& part = Part(index);
    return part.Checked && part.Checked();
}

std::optional<size_t> AccessibleParts::PartAt(PointF at) const {
    return Topmost(Count(), [&](size_t i) { return Bounds(i).Contains(at.X, at.Y); });
}

// The window leads to its first and last parts only, and a part to its neighbours only: the
// window's own siblings are the system's to tell.
std::optional<size_t> AccessibleParts::Navigate(std::optional<size_t> from,
                                                AccessibleDirection direction) const {
    using enum AccessibleDirection;
    if (!from) {
        if (Count() == 0 || (direction != First && direction != Last)) return {};
        return direction == First ? 0 : Count() - 1;
    }
    switch (direction) {
        case First:
        case Last:
            return {};
        case Next:
            return *from + 1 < Count() ? std::optional(*from + 1) : std::nullopt;
        case Previous:
            return *from > 0 ? std::optional(*from - 1) : std::nullopt;
        default:
            return Nearest(*from, direction);
    }
}

// The part nearest to `from`, centre to centre, among those lying wholly to that side of it.
std::optional<size_t> AccessibleParts::Nearest(size_t from, AccessibleDirection direction) const {
    const RectF start = Bounds(from);
    std::optional<size_t> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < Count(); ++i) {
        const RectF to = Bounds(i);
        if (i == from || !Beyond(start, to, direction) || Distance(start, to) >= best) continue;
        nearest = i;
        best = Distance(start, to);
    }
    return nearest;
}

std::vector<AccessibleParts::Change> AccessibleParts::TakeStateChanges() {
    std::vector<Change> changes;
    for (size_t i = 0; i < Count(); ++i) {
        const bool now = Checked(i);
        if (now == announced_[i]) continue;
        announced_[i] = now;
        changes.push_back({i, focused_ != i});
        focused_ = i;
    }
    return changes;
}

}  // namespace mojitally::Gui
