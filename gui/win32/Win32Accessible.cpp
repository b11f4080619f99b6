#include "gui/win32/Win32Accessible.h"

#include "gui/core/Form.h"
#include "gui/win32/SystemFunctions.h"
#include "gui/win32/Win32FormAccessible.h"

namespace mojitally::Gui {
namespace {

// Posted by an action of assistive technology, with the part in w.
constexpr UINT ActivateMessage = WM_APP;

}  // namespace

Win32Accessible::Win32Accessible(HWND window, Form& form, const DevicePixels& pixels)
    : window_(window),
      form_(form),
      object_(new Win32FormAccessible(window, form, pixels, ActivateMessage)) {}

Win32Accessible::~Win32Accessible() {
    Disconnect();
}

std::optional<LRESULT> Win32Accessible::Handle(UINT message, WPARAM w, LPARAM l) {
    if (message == ActivateMessage) {
        form_.Activate(size_t(w));
        return 0;
    }
    if (message == WM_DESTROY) Disconnect();
    // The object id is a 32-bit value that arrives sign-extended or not, depending on the sender.
    if (message != WM_GETOBJECT || DWORD(l) != DWORD(OBJID_CLIENT) || !object_) return {};
    // Not IID_IAccessible: MinGW's liboleacc.a resolves it to an import thunk, and the query for
    // that fails.
    return System().LresultFromObject(__uuidof(IAccessible), w, object_);
}

void Win32Accessible::FocusMoved(size_t part) {
    if (!object_ || !object_->FocusedChild()) return;
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, Win32FormAccessible::ChildId(part));
}

void Win32Accessible::StateChanged(size_t part) {
    if (!object_) return;
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT,
                   Win32FormAccessible::ChildId(part));
}

void Win32Accessible::Disconnect() {
    if (!object_) return;
    object_->Disconnect();
    object_->Release();
    object_ = nullptr;
}

}  // namespace mojitally::Gui
