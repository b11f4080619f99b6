#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gui/core/Canvas.h"
#include "gui/core/Control.h"

namespace Gui {

enum class AccessibleRole { StaticText, CheckBox, PushButton };

// One part of a form as assistive technology (a screen reader) sees it: text the form paints
// itself, or one of its controls. The host presents it through the system's accessibility layer.
struct AccessiblePart {
    AccessibleRole Role = AccessibleRole::StaticText;
    std::u16string Name;
    // The control it is; none for text the form paints itself, which lies at Bounds.
    Control* Target = nullptr;
    RectF Bounds;
    // Whether a check box is ticked now.
    std::function<bool()> Checked;
};

// A form as assistive technology sees it: the window's name and its parts in reading order.
struct AccessibleDescription {
    std::u16string Name;
    std::vector<AccessiblePart> Parts;
};

// The description a form was given, with what assistive technology last learnt of each part's
// state, so that every change of it can be announced once.
class AccessibleParts {
  public:
    void Reset(AccessibleDescription description);

    const std::u16string& Name() const { return description_.Name; }
    size_t Count() const { return description_.Parts.size(); }
    const AccessiblePart& Part(size_t index) const { return description_.Parts.at(index); }
    // Where the part lies in the form's client area now.
    RectF Bounds(size_t index) const;
    bool Checked(size_t index) const;
    // The parts whose state has changed since the last call, and remembers the new states.
    std::vector<size_t> TakeStateChanges();

  private:
    AccessibleDescription description_;
    std::vector<bool> announced_;
};

}  // namespace Gui
