#pragma once

#include <windows.h>

#include <oleacc.h>

#include <optional>

#include "gui/core/Accessible.h"

namespace Gui {

class Form;

// The MSAA object of a form's client area: a dialog named by the form's description whose
// described parts are its children without objects of their own, each a child id (1 for the
// first part). Clients call it on the window's thread (cross-process calls arrive there through
// COM), and an action only posts `activate`, with the part in w, for the window procedure to
// run from the message loop as the click it stands for.
// COM interfaces have no virtual destructor: an object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Win32FormAccessible final : public IAccessible {
  public:
    Win32FormAccessible(HWND window, const Form& form, UINT activate);
    static LONG ChildId(size_t part) { return LONG(part + 1); }
    // Part `part` takes the accessible focus, within the window's keyboard focus, as a native
    // control takes the focus when clicked; false when it had it already.
    bool Focus(size_t part);
    // The child id of what has the accessible focus; none while the window lacks the keyboard
    // focus.
    std::optional<LONG> FocusedChild() const;
    // Every later call fails as on an object whose window is gone; clients lose their proxies.
    void Disconnect();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  private:
    // What a child id names: the client area itself (no part) or one part; Status fails for an
    // id that names nothing, or when the window is gone.
    struct Child {
        HRESULT Status;
        std::optional<size_t> Part;
    };

    ~Win32FormAccessible() = default;
    Child Resolve(const VARIANT& child) const;
    const AccessibleParts& Parts() const;
    // Device pixels per logical pixel, by the window's DPI.
    float Scale() const;
    // Where the client area, or a part, lies on the screen, in device pixels.
    RECT ScreenRect(std::optional<size_t> part) const;
    std::optional<size_t> PartAt(PointF at) const;
    std::optional<size_t> Neighbour(size_t part, long direction) const;

    LONG references_ = 1;
    HWND window_;
    const Form* form_;
    UINT activate_;
    std::optional<size_t> focused_;
};
#pragma GCC diagnostic pop

}  // namespace Gui
