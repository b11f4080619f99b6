// What a screen reader learns of the program's window through MSAA, cross-process as a screen
// reader asks, one line an object, for scripts/test-wine-window.sh to compare with what it sees
// of the window from outside:
//   msaa_client tree           the client area, then each child: its role, name, states, default
//                              action, place on the screen, what the hit test finds at its
//                              centre, and where navigation leads from it
//   msaa_client do ID          the default action of child ID
//   msaa_client watch MS [ID]  "ready" once listening, then each state change the system reports
//                              within MS milliseconds, after the default action of child ID if
//                              given
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Microsoft::WRL::ComPtr;

HWND window = nullptr;

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& what, HRESULT status) {
    char code[16];
    std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(status));
    std::fprintf(stderr, "msaa_client: %s failed: %s\n", what.c_str(), code);
    std::exit(2);
}

VARIANT ChildId(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::string Utf8(const wchar_t* text) {
    if (!text) return "-";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

// A text property, quoted; "-" where there is none.
template <typename Getter>
std::string Text(IAccessible& object, long id, Getter getter) {
    BSTR text = nullptr;
    const HRESULT status = (object.*getter)(ChildId(id), &text);
    if (FAILED(status)) Fail("a text property", status);
    const std::string result = text ? "\"" + Utf8(text) + "\"" : "-";
    SysFreeString(text);
    return result;
}

std::string RoleName(IAccessible& object, long id) {
    VARIANT role;
    const HRESULT status = object.get_accRole(ChildId(id), &role);
    if (FAILED(status) || role.vt != VT_I4) Fail("get_accRole", status);
    switch (role.lVal) {
        case ROLE_SYSTEM_WINDOW:
            return "window";
        case ROLE_SYSTEM_DIALOG:
            return "dialog";
        case ROLE_SYSTEM_ALERT:
            return "alert";
        case ROLE_SYSTEM_STATICTEXT:
            return "text";
        case ROLE_SYSTEM_CHECKBUTTON:
            return "check-button";
        case ROLE_SYSTEM_PUSHBUTTON:
            return "push-button";
        default:
            return "role-" + std::to_string(role.lVal);
    }
}

std::string States(IAccessible& object, long id) {
    VARIANT state;
    const HRESULT status = object.get_accState(ChildId(id), &state);
    if (FAILED(status) || state.vt != VT_I4) Fail("get_accState", status);
    static const std::pair<long, const char*> names[] = {
        {STATE_SYSTEM_CHECKED, "checked"},         {STATE_SYSTEM_READONLY, "read-only"},
        {STATE_SYSTEM_FOCUSABLE, "focusable"},     {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_OFFSCREEN, "offscreen"},
        {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
    };
    std::string result;
    long rest = state.lVal;
    for (const auto& [flag, name] : names) {
        if (!(rest & flag)) continue;
        result += (result.empty() ? "" : ",") + std::string(name);
        rest &= ~flag;
    }
    if (rest) result += (result.empty() ? "" : ",") + std::to_string(rest);
    return result.empty() ? "-" : result;
}

std::string Id(const VARIANT& found) {
    if (found.vt == VT_EMPTY) return "-";
    if (found.vt == VT_I4) return std::to_string(found.lVal);
    return "object";
}

std::string Navigate(IAccessible& object, long id, long direction) {
    VARIANT found;
    const HRESULT status = object.accNavigate(direction, ChildId(id), &found);
    if (FAILED(status)) Fail("accNavigate", status);
    return Id(found);
}

std::string HitAt(IAccessible& object, long x, long y) {
    VARIANT found;
    const HRESULT status = object.accHitTest(x, y, &found);
    if (FAILED(status)) Fail("accHitTest", status);
    return Id(found);
}

// Wine 8's window object, the parent, answers no question, so only that it is some other object
// than the client area is asked here.
std::string Parent(IAccessible& object) {
    ComPtr<IDispatch> parent;
    ComPtr<IUnknown> self, other;
    if (FAILED(object.get_accParent(&parent)) || !parent) return "none";
    object.QueryInterface(IID_PPV_ARGS(&self));
    parent.As(&other);
    return self.Get() == other.Get() ? "itself" : "another-object";
}

// ID ROLE NAME STATES action ACTION at X,Y WxH hit HIT, then for the client area the hit test
// just outside it, its first and last child and its parent's role; for a child the next and
// previous one and the nearest up, down, left and right.
std::string Describe(IAccessible& object, long id) {
    long x = 0, y = 0, width = 0, height = 0;
    const HRESULT status = object.accLocation(&x, &y, &width, &height, ChildId(id));
    if (FAILED(status)) Fail("accLocation", status);
    std::string line = std::to_string(id) + " " + RoleName(object, id) + " " +
                       Text(object, id, &IAccessible::get_accName) + " " + States(object, id) +
                       " action " + Text(object, id, &IAccessible::get_accDefaultAction) + " at " +
                       std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) +
                       "x" + std::to_string(height) + " hit " +
                       HitAt(object, x + width / 2, y + height / 2);
    if (id == CHILDID_SELF) {
        return line + " outside " + HitAt(object, x - 1, y - 1) + " children " +
               Navigate(object, id, NAVDIR_FIRSTCHILD) + ".." +
               Navigate(object, id, NAVDIR_LASTCHILD) + " parent " + Parent(object);
    }
    line += " next " + Navigate(object, id, NAVDIR_NEXT) + " previous " +
            Navigate(object, id, NAVDIR_PREVIOUS) + " around";
    for (long direction : {NAVDIR_UP, NAVDIR_DOWN, NAVDIR_LEFT, NAVDIR_RIGHT}) {
        line += " " + Navigate(object, id, direction);
    }
    return line;
}

// As a screen reader walks it: the children AccessibleChildren gives.
void PrintTree(IAccessible& object) {
    Print(Describe(object, CHILDID_SELF));
    long count = 0;
    object.get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long got = 0;
    const HRESULT status = AccessibleChildren(&object, 0, count, children.data(), &got);
    if (FAILED(status)) Fail("AccessibleChildren", status);
    for (long i = 0; i < got; ++i) {
        if (children[size_t(i)].vt != VT_I4) Fail("a child with an object of its own", E_FAIL);
        Print(Describe(object, children[size_t(i)].lVal));
    }
}

void DoDefaultAction(IAccessible& object, long id) {
    const HRESULT status = object.accDoDefaultAction(ChildId(id));
    if (FAILED(status)) Fail("accDoDefaultAction", status);
}

void CALLBACK Changed(HWINEVENTHOOK, DWORD event, HWND from, LONG object, LONG child, DWORD,
                      DWORD) {
    if (from != window || object != OBJID_CLIENT) return;
    if (event == EVENT_OBJECT_FOCUS) return Print("focus " + std::to_string(child));
    if (event != EVENT_OBJECT_STATECHANGE) return;
    ComPtr<IAccessible> accessible;
    VARIANT id;
    const HRESULT status =
        AccessibleObjectFromEvent(from, DWORD(object), DWORD(child), &accessible, &id);
    if (FAILED(status)) Fail("AccessibleObjectFromEvent", status);
    Print("state-change " + std::to_string(child) + " " + States(*accessible.Get(), id.lVal));
}

// Out of context, as screen readers listen: the events come as messages to this thread.
void Watch(IAccessible& object, DWORD milliseconds, long id) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_STATECHANGE, nullptr,
                                         Changed, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) Fail("SetWinEventHook", HRESULT_FROM_WIN32(GetLastError()));
    Print("ready");
    if (id) DoDefaultAction(object, id);
    const ULONGLONG until = GetTickCount64() + milliseconds;
    for (ULONGLONG now; (now = GetTickCount64()) < until;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(until - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    window = FindWindowW(L"MojitallyForm", nullptr);
    if (!window) Fail("finding the window", E_FAIL);
    ComPtr<IAccessible> object;
    const HRESULT status =
        AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_PPV_ARGS(&object));
    if (FAILED(status)) Fail("AccessibleObjectFromWindow", status);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "tree") {
        PrintTree(*object.Get());
    } else if (command == "do" && argc == 3) {
        DoDefaultAction(*object.Get(), std::atol(argv[2]));
    } else if (command == "watch" && argc >= 3) {
        Watch(*object.Get(), DWORD(std::atol(argv[2])), argc > 3 ? std::atol(argv[3]) : 0);
    } else {
        std::fprintf(stderr, "usage: msaa_client tree | do ID | watch MILLISECONDS [ID]\n");
        return 2;
    }
    return 0;
}
