#include "app/Form_MojitallyMain_Accessible.h"

#include "app/Form_MojitallyMain.h"
#include "platform/os/ProgramIdentity.h"

namespace Form_MojitallyMain {

using namespace Gui;

// Named after the program in Japanese, the language of the window; the title proper stays the
// layout's, which is never drawn.
AccessibleDescription AccessibleDescriptionOf(TFormMojitallyMain& form) {
    return {Platform::Identity::JapaneseName,
            {
                {AccessibleRole::StaticText, form.Message(), nullptr, form.MessageLine(), {}},
                {AccessibleRole::CheckBox,
                 CheckBoxLabel,
                 form.ImageCheckDontShowMessage,
                 {},
                 [&form] { return form.Checked; }},
                {AccessibleRole::PushButton, CloseButtonLabel, form.ImageCloseButton, {}, {}},
            }};
}

}  // namespace Form_MojitallyMain
