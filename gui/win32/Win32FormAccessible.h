#pragma once

#include <optional>

#include "gui/core/Accessible.h"
#include "gui/win32/AccessibleObject.h"
#include "gui/win32/DevicePixels.h"

namespace mojitally::Gui {

class Form;

// The MSAA object of a form's client area: a dialog named by the form's description whose
// described parts are its children without objects of their own, each a child id (1 for the
// first part). It puts the core's answers (Form::Accessible) in MSAA's terms: child ids, roles,
// states, screen pixels. Clients call it on the window's thread (cross-process calls arrive
// there through COM), and an action only posts `activate`, with the part in w, for the window
// procedure to run from the message loop as the click it stands for.
class Win32FormAccessible final : public AccessibleObject {
  public:
    Win32FormAccessible(HWND window, const Form& form, const DevicePixels& pixels, UINT activate);
    static LONG ChildId(size_t part) { return LONG(part + 1); }
    // The child id of what has the accessible focus; none while the window lacks the keyboard
    // focus.
    std::optional<LONG> FocusedChild() const;
    // Every later call fails as on an object whose window is gone; clients lose their proxies.
    void Disconnect();

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

  private:
    // What a child id names: the client area itself (no part) or one part; Status fails for an
    // id that names nothing, or when the window is gone.
    struct Child {
        HRESULT Status;
        std::optional<size_t> Part;
    };

    ~Win32FormAccessible() override = default;
    Child Resolve(const VARIANT& child) const;
    const AccessibleParts& Parts() const;
    // Where the client area, or a part, lies on the screen, in device pixels.
    RECT ScreenRect(std::optional<size_t> part) const;

    HWND window_;
    const Form* form_;
    const DevicePixels* pixels_;
    UINT activate_;
};

}  // namespace mojitally::Gui
