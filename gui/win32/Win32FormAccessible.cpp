#include "gui/win32/Win32FormAccessible.h"

#include <cmath>
#include <limits>
#include <string>

#include "gui/core/Form.h"
#include "gui/win32/DevicePixels.h"
#include "gui/win32/SystemFunctions.h"
#include "platform/os/UserLanguage.h"

namespace Gui {
namespace {

// The client area is a dialog rather than an alert: Windows' own message boxes are dialogs,
// and screen readers read the static text of a dialog that comes to the front (NVDA as its
// "dialog text"), whereas they read an alert on the system's alert event and speak it as a
// warning, which this message is not.
constexpr LONG FormRole = ROLE_SYSTEM_DIALOG;

LONG RoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::CheckBox:
            return ROLE_SYSTEM_CHECKBUTTON;
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        default:
            return ROLE_SYSTEM_STATICTEXT;
    }
}

// Screen readers speak the default action as it is, so it is in the user's language.
std::u16string DefaultActionOf(AccessibleRole role) {
    const bool japanese = Platform::UserLanguage() == Platform::Language::Japanese;
    switch (role) {
        case AccessibleRole::CheckBox:
            return japanese ? u"切り替え" : u"Toggle";
        case AccessibleRole::PushButton:
            return japanese ? u"押す" : u"Press";
        default:
            return {};
    }
}

// S_FALSE and no string where there is none, as MSAA asks.
HRESULT Text(const std::u16string& text, BSTR* out) {
    if (text.empty()) return S_FALSE;
    const std::wstring wide(text.begin(), text.end());
    *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Integer(LONG value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

}  // namespace

Win32FormAccessible::Win32FormAccessible(HWND window, const Form& form, UINT activate)
    : window_(window), form_(&form), activate_(activate) {}

void Win32FormAccessible::Disconnect() {
    form_ = nullptr;
    CoDisconnectObject(this, 0);
}

bool Win32FormAccessible::Focus(size_t part) {
    if (focused_ == part) return false;
    focused_ = part;
    return true;
}

std::optional<LONG> Win32FormAccessible::FocusedChild() const {
    if (GetFocus() != window_) return {};
    return focused_ ? ChildId(*focused_) : CHILDID_SELF;
}

HRESULT Win32FormAccessible::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG Win32FormAccessible::AddRef() {
    return ULONG(InterlockedIncrement(&references_));
}

ULONG Win32FormAccessible::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return ULONG(left);
}

// Clients of MSAA call the methods of IAccessible directly; none asks for them by name.
HRESULT Win32FormAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT Win32FormAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}
HRESULT Win32FormAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT Win32FormAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                    UINT*) {
    return E_NOTIMPL;
}

Win32FormAccessible::Child Win32FormAccessible::Resolve(const VARIANT& child) const {
    if (!form_) return {RPC_E_DISCONNECTED, {}};
    if (child.vt != VT_I4) return {E_INVALIDARG, {}};
    if (child.lVal == CHILDID_SELF) return {S_OK, {}};
    if (child.lVal < 1 || size_t(child.lVal) > Parts().Count()) return {E_INVALIDARG, {}};
    return {S_OK, size_t(child.lVal) - 1};
}

const AccessibleParts& Win32FormAccessible::Parts() const {
    return form_->Accessible();
}

float Win32FormAccessible::Scale() const {
    const UINT dpi = GetDpiForWindow(window_);
    return float(dpi ? dpi : 96) / 96;
}

RECT Win32FormAccessible::ScreenRect(std::optional<size_t> part) const {
    RECT rect;
    if (part) {
        rect = DeviceRect(Parts().Bounds(*part), Scale());
    } else {
        GetClientRect(window_, &rect);
    }
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    OffsetRect(&rect, origin.x, origin.y);
    return rect;
}

// Judged in logical pixels, as a click at that point is.
std::optional<size_t> Win32FormAccessible::PartAt(PointF at) const {
    for (size_t i = Parts().Count(); i-- > 0;) {
        if (Parts().Bounds(i).Contains(at.X, at.Y)) return i;
    }
    return {};
}

// The part nearest to `part`, centre to centre, among those lying wholly to that side of it.
std::optional<size_t> Win32FormAccessible::Neighbour(size_t part, long direction) const {
    const RectF from = Parts().Bounds(part);
    const auto beyond = [&](const RectF& to) {
        switch (direction) {
            case NAVDIR_UP:
                return to.Bottom <= from.Top;
            case NAVDIR_DOWN:
                return to.Top >= from.Bottom;
            case NAVDIR_LEFT:
                return to.Right <= from.Left;
            default:
                return to.Left >= from.Right;
        }
    };
    const auto distance = [&](const RectF& to) {
        return std::hypot(to.Left + to.Right - from.Left - from.Right,
                          to.Top + to.Bottom - from.Top - from.Bottom);
    };
    std::optional<size_t> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < Parts().Count(); ++i) {
        const RectF to = Parts().Bounds(i);
        if (i == part || !beyond(to) || distance(to) >= best) continue;
        nearest = i;
        best = distance(to);
    }
    return nearest;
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
    return FAILED(found.Status) ? found.Status : S_FALSE;
}

HRESULT Win32FormAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    if (found.Part) return Text(Parts().Part(*found.Part).Name, name);
    if (!Parts().Name().empty()) return Text(Parts().Name(), name);
    wchar_t title[256] = {};
    GetWindowTextW(window_, title, int(std::size(title)));
    return Text(std::u16string(title, title + wcslen(title)), name);
}

HRESULT Win32FormAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    const Child found = Resolve(child);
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
    LONG flags = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
    if (FocusedChild() == (found.Part ? ChildId(*found.Part) : CHILDID_SELF)) {
        flags |= STATE_SYSTEM_FOCUSED;
    }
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

HRESULT Win32FormAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file) *file = nullptr;
    if (topic) *topic = -1;
    return DISP_E_MEMBERNOTFOUND;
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
    return focused ? Integer(*focused, focus) : S_FALSE;
}

HRESULT Win32FormAccessible::get_accSelection(VARIANT* selection) {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    return form_ ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT Win32FormAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!action) return E_POINTER;
    *action = nullptr;
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    if (!found.Part) return S_FALSE;
    return Text(DefaultActionOf(Parts().Part(*found.Part).Role), action);
}

HRESULT Win32FormAccessible::accSelect(long, VARIANT) {
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32FormAccessible::accLocation(long* left, long* top, long* width, long* height,
                                         VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    const RECT rect = ScreenRect(found.Part);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

// Among the parts in reading order, and to the nearest part on the screen for the spatial
// directions; the client area's own siblings are the system window object's to tell.
HRESULT Win32FormAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    VariantInit(end);
    const Child found = Resolve(start);
    if (FAILED(found.Status)) return found.Status;
    const size_t count = Parts().Count();
    std::optional<size_t> to;
    if (!found.Part) {
        if (direction == NAVDIR_FIRSTCHILD && count) to = 0;
        if (direction == NAVDIR_LASTCHILD && count) to = count - 1;
    } else if (direction == NAVDIR_NEXT) {
        if (*found.Part + 1 < count) to = *found.Part + 1;
    } else if (direction == NAVDIR_PREVIOUS) {
        if (*found.Part > 0) to = *found.Part - 1;
    } else if (direction >= NAVDIR_UP && direction <= NAVDIR_RIGHT) {
        to = Neighbour(*found.Part, direction);
    }
    return to ? Integer(Win32FormAccessible::ChildId(*to), end) : S_FALSE;
}

HRESULT Win32FormAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!form_) return RPC_E_DISCONNECTED;
    const RECT client = ScreenRect({});
    if (!PtInRect(&client, POINT{x, y})) return S_FALSE;
    const float scale = Scale();
    const std::optional<size_t> part =
        PartAt({float(x - client.left) / scale, float(y - client.top) / scale});
    return Integer(part ? Win32FormAccessible::ChildId(*part) : CHILDID_SELF, child);
}

HRESULT Win32FormAccessible::accDoDefaultAction(VARIANT child) {
    const Child found = Resolve(child);
    if (FAILED(found.Status)) return found.Status;
    if (!found.Part || DefaultActionOf(Parts().Part(*found.Part).Role).empty()) {
        return DISP_E_MEMBERNOTFOUND;
    }
    return PostMessageW(window_, activate_, *found.Part, 0) ? S_OK : E_FAIL;
}

HRESULT Win32FormAccessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT Win32FormAccessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

}  // namespace Gui
