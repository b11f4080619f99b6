#include "gui/core/Accessible.h"

namespace Gui {

void AccessibleParts::Reset(AccessibleDescription description) {
    description_ = std::move(description);
    announced_.clear();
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

std::vector<size_t> AccessibleParts::TakeStateChanges() {
    std::vector<size_t> changed;
    for (size_t i = 0; i < Count(); ++i) {
        const bool now = Checked(i);
        if (now == announced_[i]) continue;
        announced_[i] = now;
        changed.push_back(i);
    }
    return changed;
}

}  // namespace Gui
