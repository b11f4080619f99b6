/*
 * Answers MSAA's IAccessible calls for a form's client area from the core's accessible parts. Most
 * calls first turn the VARIANT child id into a part through Resolve: 0 (CHILDID_SELF) names the
 * client area, and 1 to Count name parts 0 to Count-1. After Disconnect clears form_ and pixels_,
 * every such call fails with RPC_E_DISCONNECTED. Bounds come from the core in logical pixels and
 * are turned into device pixels, then moved to the screen. The default action only posts activate_
 * to the window, so the click runs later from the message loop.
 */
#include "gui/win32/Win32FormAccessible.h"

#include <string>

#include <mojitally/UserLanguage.h>
#include "gui/core/AccessibleAction.h"
#include "gui/core/Form.h"
#include "gui/win32/SystemFunctions.h"

namespace mojitally::Gui {
namespace {

// The client area is a dialog rather than an alert: Windows' own message boxes are dialogs,
// and screen readers read the static text of a dialog that comes to the front (NVDA as its
// "dialog text"), whereas they read an alert on the system's alert event and speak it as a
// warning, which this message is not.
constexpr LONG FormRole = ROLE_SYSTEM_DIALOG;

// Any role not listed, StaticText included, is reported as static text.
LONG RoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::CheckBox:
            return ROLE_SYSTEM_CHECKBUTTON;
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::StaticText:
            break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

// Any other MSAA direction gives none, which makes accNavigate answer S_FALSE.
std::optional<AccessibleDirection> DirectionOf(long direction) {
    switch (direction) {
        case NAVDIR_FIRSTCHILD:
            return AccessibleDirection::First;
        case NAVDIR_LASTCHILD:
            return AccessibleDirection::Last;
        case NAVDIR_NEXT:
            return AccessibleDirection::Next;
        case NAVDIR_PREVIOUS:
            return AccessibleDirection::Previous;
        case NAVDIR_UP:
            return AccessibleDirection::Up;
        case NAVDIR_DOWN:
            return AccessibleDirection::Down;
        case NAVDIR_LEFT:
            return AccessibleDirection::Left;
        case NAVDIR_RIGHT:
            return AccessibleDirection::Right;
        default:
            return {};
    }
}

}  // namespace

Win32FormAccessible::Win32FormAccessible(HWND window, const Form& form, const DevicePixels& pixels,
                                         UINT activate)
    : window_(window), form_(&form), pixels_(&pixels), activate_(activate) {}

// With form_ cleared, Resolve and the other checks report disconnection. CoDisconnectObject cuts
// remote clients' proxies off this object, so they get errors instead of calls that reach a form
// that is gone.
void Win32FormAccessible::Disconnect() {
    form_ = nullptr;
    pixels_ = nullptr;
    CoDisconnectObject(this, 0);
}

// With the window focused, no focused part means the client area itself has focus, answered as
// CHILDID_SELF (0). A focused part index 2 gives child id 3.
std::optional<LONG> Win32FormAccessible::FocusedChild() const {
    if (!form_ || GetFocus() != window_) return {};
    const std::optional<size_t> focused = Parts().Focused();
    return focused ? ChildId(*focused) : CHILDID_SELF;
}

Win32FormAccessible::Child Win32FormAccessible::Resolve(const VARIANT& child) const {
    // This check comes first because Parts() dereferences form_.
    if (!form_) return {RPC_E_DISCONNECTED, {}};
    if (child.vt != VT_I4) return {E_INVALIDARG, {}};
    if (child.lVal == CHILDID_SELF) return {S_OK, {}};
    // With 3 parts, ids 1 to 3 give parts 0 to 2, while 4, 0x80000000 or -1 give E_INVALIDARG.
    if (child.lVal < 1 || size_t(child.lVal) > Parts().Count()) return {E_INVALIDARG, {}};
    return {S_OK, size_t(child.lVal) - 1};
}

const AccessibleParts& Win32FormAccessible::Parts() const {
    return form_->Accessible();
}

RECT Win32FormAccessible::ScreenRect(std::optional<size_t> part) const {
    RECT rect;
    if (part) {
        // Part bounds are logical and are converted here. GetClientRect is already in device
        // pixels with its origin at 0,0.
        rect = pixels_->ToDevice(Parts().Bounds(*part));
    } else {
        GetClientRect(window_, &rect);
    }
    // The screen position of client point 0,0 is the offset that moves either rectangle onto the
    // screen.
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    OffsetRect(&rect, origin.x, origin.y);
    return rect;
}

// The window object the system makes for the whole window, whose child the client area is.
HRESULT Win32FormAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!form_) return RPC_E_DISCONNECTED;
    return System().AccessibleObjectFromWindow(window_, DWORD(OBJID_WINDOW), __uuidof(IDispatch),
                                               reinterpret_cast<void**>(parent));
}

HRESULT Win32FormAccessible::get_accChildCount(long* count) {
    if (!count) return E_POINTER;
    *count = form_ ? long(Parts().Count()) : 0;
    return form_ ? S_OK : RPC_E_DISCONNECTED;
}

// The parts are simple elements: the client area answers for them by child id.
HRESULT Win32FormAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const Child found = Resolve(child);
    // A valid id answers S_FALSE with a null object, which is MSAA's sign that the child is a
    // simple element reached through its parent.
    return FAILED(found.Status) ? found.Status : S_FALSE;
}

HRESULT Win32FormAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    if (found.Part) return Text(Parts().Part(*found.Part).Name, name);
    // The name is chosen in order: the part's own name, then the form's description, then the
    // window title, cut to 255 characters by the buffer.
    if (!Parts().Name().empty()) return Text(Parts().Name(), name);
    wchar_t title[256] = {};
    GetWindowTextW(window_, title, int(std::size(title)));
    return Text(std::u16string(title, title + wcslen(title)), name);
}

HRESULT Win32FormAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    const Child found = Resolve(child);
    // Nothing has a value. Description, help and shortcut reuse this method, so they share its id
    // checks and its null-with-S_FALSE answer.
    return FAILED(found.Status) ? found.Status : S_FALSE;
}

HRESULT Win32FormAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return get_accValue(child, description);
}

HRESULT Win32FormAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    VariantInit(role);
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    return Integer(found.Part ? RoleOf(Parts().Part(*found.Part).Role) : FormRole, role);
}

HRESULT Win32FormAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    VariantInit(state);
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    // A hidden window marks every child invisible.
    LONG flags = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
    // While the window lacks keyboard focus, FocusedChild is none and matches no id, so nothing is
    // marked focused.
    if (FocusedChild() == (found.Part ? ChildId(*found.Part) : CHILDID_SELF)) {
        flags |= STATE_SYSTEM_FOCUSED;
    }
    // Static text is read-only. The client area and every other part are focusable.
    if (found.Part && Parts().Part(*found.Part).Role == AccessibleRole::StaticText) {
        flags |= STATE_SYSTEM_READONLY;
    } else {
        flags |= STATE_SYSTEM_FOCUSABLE;
    }
    if (found.Part && Parts().Checked(*found.Part)) flags |= STATE_SYSTEM_CHECKED;
    return Integer(flags, state);
}

HRESULT Win32FormAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return get_accValue(child, help);
}

// The program has no keyboard handling of its own: no part has a key.
HRESULT Win32FormAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return get_accValue(child, shortcut);
}

HRESULT Win32FormAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!form_) return RPC_E_DISCONNECTED;
    const std::optional<LONG> focused = FocusedChild();
    // S_FALSE with VT_EMPTY when the window lacks keyboard focus.
    return focused ? Integer(*focused, focus) : S_FALSE;
}

HRESULT Win32FormAccessible::get_accSelection(VARIANT* selection) {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    // Nothing is ever selected.
    return form_ ? S_FALSE : RPC_E_DISCONNECTED;
}

// Screen readers speak the default action as it is given.
HRESULT Win32FormAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!action) return E_POINTER;
    *action = nullptr;
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    // The client area has no default action of its own.
    if (!found.Part) return S_FALSE;
    return Text(ActionName(ActionOf(Parts().Part(*found.Part).Role), mojitally::UserLanguage()),
                action);
}

HRESULT Win32FormAccessible::accLocation(long* left, long* top, long* width, long* height,
                                         VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    // On failure the zeros written above are what the caller sees.
    const RECT rect = ScreenRect(found.Part);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT Win32FormAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    VariantInit(end);
    const Child found = Resolve(start);
    if (FAILED(found.Status)) return found.Status;
    const std::optional<AccessibleDirection> way = DirectionOf(direction);
    // No part means navigation starts from the client area, so First and Last can reach its
    // children. Navigate decides what each direction reaches.
    const std::optional<size_t> to = way ? Parts().Navigate(found.Part, *way) : std::nullopt;
    return to ? Integer(ChildId(*to), end) : S_FALSE;
}

HRESULT Win32FormAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!form_) return RPC_E_DISCONNECTED;
    const RECT client = ScreenRect({});
    // A point outside the client area answers S_FALSE with VT_EMPTY. A point inside but on no part
    // answers CHILDID_SELF.
    if (!PtInRect(&client, POINT{x, y})) return S_FALSE;
    const std::optional<size_t> part =
        Parts().PartAt(pixels_->ToLogical(POINT{x - client.left, y - client.top}));
    return Integer(part ? ChildId(*part) : CHILDID_SELF, child);
}

HRESULT Win32FormAccessible::accDoDefaultAction(VARIANT child) {
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    if (!found.Part || ActionOf(Parts().Part(*found.Part).Role) == AccessibleAction::None) {
        // The client area and parts whose role has no action report that no such member exists.
        return DISP_E_MEMBERNOTFOUND;
    }
    // Posting keeps the click out of the COM call. wParam carries the part index, not the child
    // id, so child 1 posts 0.
    return PostMessageW(window_, activate_, *found.Part, 0) ? S_OK : E_FAIL;
}

}  // namespace mojitally::Gui
