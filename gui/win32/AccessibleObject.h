#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace mojitally::Gui {

// The COM side of an MSAA object that a window serves: its reference count and interfaces, the
// IDispatch that no MSAA client calls by name, the methods of IAccessible that a window without
// selection, help or editable names answers alike, and the marshalling of answers into BSTRs and
// VARIANTs. A subclass answers the questions that remain.
// COM interfaces have no virtual destructor: an object deletes itself in Release, through this.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleObject : public IAccessible {
  public:
    AccessibleObject() = default;
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  protected:
    virtual ~AccessibleObject() = default;

    // S_FALSE and no string for an empty text, as MSAA asks.
    static HRESULT Text(const std::u16string& text, BSTR* out);
    static HRESULT Integer(LONG value, VARIANT* out);

  private:
    LONG references_ = 1;
};
#pragma GCC diagnostic pop

}  // namespace mojitally::Gui
