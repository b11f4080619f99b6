/*
 * Builds a DirectWrite font collection from one font file's bytes in memory. The bytes are wrapped
 * in a font file reference through the in-memory loader of IDWriteFactory5. OneFileLoader then
 * acts as both the collection loader and its file enumerator, and lists that single file when
 * DirectWrite asks for the collection. Any failed step yields null.
 */
#include "gui/win32/PrivateFontCollection.h"

namespace mojitally::Gui {
namespace {

using Microsoft::WRL::ComPtr;

// COM objects go through Release, never delete through an interface, whose destructors are not
// virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Hands DirectWrite the one font file of the collection. It lives as long as the program, as
// DirectWrite keeps registered loaders, so counting references is left out.
class OneFileLoader : public IDWriteFontCollectionLoader, public IDWriteFontFileEnumerator {
  public:
    explicit OneFileLoader(ComPtr<IDWriteFontFile> file) : file_(std::move(file)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        // The collection loader and its enumerator are one object, so each interface is a cast of
        // this.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDWriteFontCollectionLoader)) {
            *object = static_cast<IDWriteFontCollectionLoader*>(this);
        } else if (id == __uuidof(IDWriteFontFileEnumerator)) {
            *object = static_cast<IDWriteFontFileEnumerator*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // The key is ignored: every key enumerates the same single file, and the enumeration starts
    // over at each request.
    HRESULT STDMETHODCALLTYPE CreateEnumeratorFromKey(
        IDWriteFactory*, const void*, UINT32, IDWriteFontFileEnumerator** enumerator) override {
        listed_ = false;
        *enumerator = this;
        return S_OK;
    }
    // The first call reports a file and every later call reports none, so the collection holds
    // exactly one file.
    HRESULT STDMETHODCALLTYPE MoveNext(BOOL* hasCurrentFile) override {
        *hasCurrentFile = !listed_;
        listed_ = true;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentFontFile(IDWriteFontFile** file) override {
        // The caller gets its own reference, as COM asks of an out pointer, while file_ keeps its
        // own.
        file_->AddRef();
        *file = file_.Get();
        return S_OK;
    }

  private:
    ComPtr<IDWriteFontFile> file_;
    bool listed_ = false;
};
#pragma GCC diagnostic pop

}  // namespace

ComPtr<IDWriteFontCollection> LoadPrivateFontCollection(IDWriteFactory* factory,
                                                        std::string_view fontFile) {
    ComPtr<IDWriteFactory5> factory5;
    ComPtr<IDWriteInMemoryFontFileLoader> memory;
    ComPtr<IDWriteFontFile> file;
    // IDWriteFactory5 provides the in-memory loader, so a factory without it ends the load here
    // with null.
    if (FAILED(factory->QueryInterface(IID_PPV_ARGS(&factory5))) ||
        FAILED(factory5->CreateInMemoryFontFileLoader(&memory)) ||
        FAILED(factory->RegisterFontFileLoader(memory.Get())) ||
        FAILED(memory->CreateInMemoryFontFileReference(factory, fontFile.data(),
                                                       UINT32(fontFile.size()), nullptr, &file))) {
        return nullptr;
    }
    // The loader is made once, with the file of the first call that gets this far, and is never
    // freed.
    static OneFileLoader* loader = new OneFileLoader(file);
    ComPtr<IDWriteFontCollection> collection;
    factory->RegisterFontCollectionLoader(loader);
    // CreateCustomFontCollection takes a key, but the loader ignores its contents, so a single
    // byte serves.
    const char key = 0;
    if (FAILED(factory->CreateCustomFontCollection(loader, &key, 1, &collection))) return nullptr;
    return collection;
}

}  // namespace mojitally::Gui
