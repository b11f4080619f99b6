#include "app/Form_MojitallyMain_Accessible.h"

#include "app/Form_MojitallyMain.h"

namespace Form_MojitallyMain {

using namespace Gui;

namespace {

// The program's name as its desktop entry gives it in Japanese, the language of the window. The
// title proper stays the layout's, which is never drawn.
constexpr char16_t WindowName[] = u"モジタリー";

// The line the message stands on: from its top at y = 40, one line of its 30-pixel font, across
// the panel.
constexpr RectF MessageLine{4, 40, 566, 85};

}  // namespace

AccessibleDescription AccessibleDescriptionOf(TFormMojitallyMain& form) {
    return {WindowName,
            {
                {AccessibleRole::StaticText, form.Message(), nullptr, MessageLine, {}},
                {AccessibleRole::CheckBox,
                 CheckBoxLabel,
                 form.ImageCheckDontShowMessage,
                 {},
                 [&form] { return form.Checked; }},
                {AccessibleRole::PushButton, CloseButtonLabel, form.ImageCloseButton, {}, {}},
            }};
}

}  // namespace Form_MojitallyMain
