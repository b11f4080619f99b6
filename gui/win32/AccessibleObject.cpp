/*
 * Provides the COM plumbing shared by the program's MSAA objects. This covers reference counting
 * that deletes the object when the count reaches zero, and a QueryInterface that answers IUnknown,
 * IDispatch and IAccessible. It also gives fixed answers for dispatch by name, help, selection and
 * name or value edits. Text and Integer pack a subclass's answers into the BSTR and VARIANT forms
 * callers read.
 */
#include "gui/win32/AccessibleObject.h"

namespace mojitally::Gui {

// The GUIDs come from __uuidof: MinGW's liboleacc.a resolves IID_IAccessible to an import thunk,
// and a query for that fails.
HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer answers all
    // three.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // COM hands the caller its own reference with every successful query.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() {
    return ULONG(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
    // The decremented value is kept in a local, because the member cannot be read once the object
    // is deleted.
    const LONG left = InterlockedDecrement(&references_);
    // The count starts at 1, so the creator's own reference is the one that must be released last.
    if (left == 0) delete this;
    return ULONG(left);
}

// Clients of MSAA call the methods of IAccessible directly; none asks for them by name.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    // Out parameters are cleared even though the call fails, so a caller never reads an
    // uninitialised value.
    if (file) *file = nullptr;
    if (topic) *topic = -1;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::accSelect(long, VARIANT) {
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::Text(const std::u16string& text, BSTR* out) {
    if (text.empty()) return S_FALSE;
    // Each UTF-16 unit becomes one wchar_t, which is 16 bits on Windows, so the text passes
    // unchanged.
    const std::wstring wide(text.begin(), text.end());
    *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
    // *out is left as it was for an empty text.
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::Integer(LONG value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

}  // namespace mojitally::Gui
