#include "gui/core/AccessibleAction.h"

namespace mojitally::Gui {

AccessibleAction ActionOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::CheckBox:
            return AccessibleAction::Toggle;
        case AccessibleRole::PushButton:
            return AccessibleAction::Press;
        case AccessibleRole::StaticText:
            break;
    }
    return AccessibleAction::None;
}

// Where the system speaks the name as it is given (MSAA's default action), it is in the user's
// language.
std::u16string ActionName(AccessibleAction action, mojitally::Language language) {
    const bool japanese = language == mojitally::Language::Japanese;
    switch (action) {
        case AccessibleAction::Toggle:
            return japanese ? u"切り替え" : u"Toggle";
        case AccessibleAction::Press:
            return japanese ? u"押す" : u"Press";
        case AccessibleAction::None:
            break;
    }
    return {};
}

}  // namespace mojitally::Gui
