#include "tests/gui/core/RecordingHost.h"

// In the window core's test program every form is hosted by a recorder.
std::unique_ptr<Gui::FormHost> Gui::CreateFormHost(Form& form, const FormLayout&) {
    return std::make_unique<TestSupport::RecordingHost>(form);
}
