#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/core/Canvas.h"
#include "gui/core/Control.h"

namespace mojitally::Gui {

enum class AccessibleRole { StaticText, CheckBox, PushButton };

// Where assistive technology moves from a part: to the first or last part (from the window
// itself), to the next or previous part in reading order, or to the nearest part on that side.
enum class AccessibleDirection { First, Last, Next, Previous, Up, Down, Left, Right };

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

// The description a form was given, and what assistive technology is told of it: the part at a
// point, the way from part to part, what it last learnt of each part's state, and which part has
// the accessible focus. Hosts only present these answers in their system's terms.
class AccessibleParts {
  public:
    // A part whose state changed, and whether the accessible focus moved to it with the change.
    struct Change {
        size_t Part;
        bool FocusMoved;
    };

    void Reset(AccessibleDescription description);

    const std::u16string& Name() const { return description_.Name; }
    size_t Count() const { return description_.Parts.size(); }
    const AccessiblePart& Part(size_t index) const { return description_.Parts.at(index); }
    // Where the part lies in the form's client area now.
    RectF Bounds(size_t index) const;
    bool Checked(size_t index) const;

    // The topmost part at `at`, in the form's client coordinates, judged as a click there is.
    std::optional<size_t> PartAt(PointF at) const;
    // The part reached from part `from` (from the window itself when none) in `direction`.
    std::optional<size_t> Navigate(std::optional<size_t> from, AccessibleDirection direction) const;

    // The part with the accessible focus, within the window's keyboard focus; none until a part's
    // state first changes.
    std::optional<size_t> Focused() const { return focused_; }
    // The parts whose state has changed since the last call, and remembers the new states.
    // Screen readers speak a change of state only for the object with the focus, so the part
    // that changed takes it, as a native check box takes the focus when clicked.
    std::vector<Change> TakeStateChanges();

  private:
    std::optional<size_t> Nearest(size_t from, AccessibleDirection direction) const;

    AccessibleDescription description_;
    std::vector<bool> announced_;
    std::optional<size_t> focused_;
};

}  // namespace mojitally::Gui
