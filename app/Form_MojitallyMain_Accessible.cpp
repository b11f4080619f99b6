#include "app/Form_MojitallyMain.h"
#include "platform/os/ProgramIdentity.h"

namespace mojitally::Form_MojitallyMain {

using namespace mojitally::Gui;

// Named after the program in Japanese, the language of the window; the title proper stays the
// layout's, which is never drawn.
AccessibleDescription TFormMojitallyMain::ScreenReaderDescription() const {
    return {Platform::Identity::JapaneseName,
            {
                {AccessibleRole::StaticText, Message(), nullptr, MessageLine(), {}},
                {AccessibleRole::CheckBox,
                 CheckBoxLabel,
                 ImageCheckDontShowMessage,
                 {},
                 [this] { return Checked; }},
                {AccessibleRole::PushButton, CloseButtonLabel, ImageCloseButton, {}, {}},
            }};
}

}  // namespace mojitally::Form_MojitallyMain
