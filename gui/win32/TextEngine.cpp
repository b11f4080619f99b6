/*
 * Lays out and draws text with DirectWrite for the Win32 host. The single engine built by Instance
 * creates the shared factory, its GDI interop, the system font collection and the default
 * rendering parameters. Layout finds each family through Resolve and keeps one text format per
 * family and size in formats_. Draw then sends the layout's glyph runs through a
 * BitmapTextRenderer onto a GDI-interop bitmap target. Every DirectWrite failure except in the
 * lookup of a family raises a runtime_error through Check.
 */
#include "gui/win32/TextEngine.h"

#include <algorithm>
#include <stdexcept>

#include "gui/win32/PrivateFontCollection.h"
#include "gui/win32/SystemFunctions.h"

namespace mojitally::Gui {
namespace {

using Microsoft::WRL::ComPtr;

// Japanese UI fonts that ship with Windows, newest first.
constexpr const wchar_t* JapaneseFallbacks[] = {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic",
                                                L"MS Gothic"};

// Each char16_t becomes one wchar_t, which on Windows is the same UTF-16 unit.
std::wstring Wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// COM objects go through Release, never delete through an interface, whose destructors are not
// virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Passes each glyph run of a layout to the bitmap render target in its context.
class BitmapTextRenderer : public IDWriteTextRenderer {
  public:
    // The context carries everything specific to one draw, so one renderer can serve all of them.
    struct Context {
        IDWriteBitmapRenderTarget* Target;
        IDWriteRenderingParams* Rendering;
        COLORREF Colour;
    };

    // IDWriteTextRenderer derives from IDWritePixelSnapping, which derives from IUnknown, so this
    // answers all three.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IDWritePixelSnapping) ||
            id == __uuidof(IDWriteTextRenderer)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void*, BOOL* disabled) override {
        *disabled = FALSE;
        return S_OK;
    }
    // The transform and scale come from the target, so glyphs are placed in its pixels.
    HRESULT STDMETHODCALLTYPE GetCurrentTransform(void* context, DWRITE_MATRIX* matrix) override {
        return static_cast<Context*>(context)->Target->GetCurrentTransform(matrix);
    }
    HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void* context, FLOAT* pixelsPerDip) override {
        *pixelsPerDip = static_cast<Context*>(context)->Target->GetPixelsPerDip();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawGlyphRun(void* context, FLOAT x, FLOAT y,
                                           DWRITE_MEASURING_MODE mode, const DWRITE_GLYPH_RUN* run,
                                           const DWRITE_GLYPH_RUN_DESCRIPTION*,
                                           IUnknown*) override {
        const Context& c = *static_cast<Context*>(context);
        // Glyphs are drawn with the engine's rendering parameters and the draw's colour.
        return c.Target->DrawGlyphRun(x, y, mode, run, c.Rendering, c.Colour, nullptr);
    }
    // Underlines, strikethroughs and inline objects succeed without drawing anything.
    HRESULT STDMETHODCALLTYPE DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*,
                                            IUnknown*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*,
                                                IUnknown*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL,
                                               BOOL, IUnknown*) override {
        return S_OK;
    }
};
#pragma GCC diagnostic pop

void Check(HRESULT result, const char* what) {
    if (FAILED(result)) throw std::runtime_error(std::string("DirectWrite: ") + what + " failed");
}

}  // namespace

TextEngine& TextEngine::Instance() {
    // Kept to the end of the program: DirectWrite holds on to the loaders it was given.
    static TextEngine* engine = new TextEngine;
    return *engine;
}

// The factory comes first, because every later step asks it. A failed step throws out of Instance,
// which leaves the engine unset so a later call builds it again.
TextEngine::TextEngine() {
    Check(System().DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                       reinterpret_cast<IUnknown**>(factory_.GetAddressOf())),
          "creating the factory");
    Check(factory_->GetGdiInterop(&interop_), "GDI interop");
    Check(factory_->GetSystemFontCollection(&system_), "listing the fonts");
    Check(factory_->CreateRenderingParams(&rendering_), "rendering parameters");
}

void TextEngine::SetIconFont(std::string_view fontFile, std::vector<std::u16string> iconFamilies) {
    iconFamilies_ = std::move(iconFamilies);
    icons_ = LoadPrivateFontCollection(factory_.Get(), fontFile);
    ComPtr<IDWriteFontFamily> family;
    ComPtr<IDWriteLocalizedStrings> names;
    UINT32 length = 0;
    // Only the collection's first family is used, and a failure anywhere in the chain is fatal.
    if (!icons_ || icons_->GetFontFamilyCount() == 0 || FAILED(icons_->GetFontFamily(0, &family)) ||
        FAILED(family->GetFamilyNames(&names)) || FAILED(names->GetStringLength(0, &length))) {
        throw std::runtime_error("The icon font could not be loaded");
    }
    // One more unit is allocated for the terminator that GetString writes. For a name of length 5,
    // the buffer is 6, and it is then cut back to 5.
    iconFamily_.resize(length + 1);
    names->GetString(0, iconFamily_.data(), length + 1);
    iconFamily_.resize(length);
}

bool TextEngine::SystemHas(const std::wstring& family) const {
    UINT32 index = 0;
    BOOL exists = FALSE;
    return SUCCEEDED(system_->FindFamilyName(family.c_str(), &index, &exists)) && exists;
}

// The order is: the system's own family, then the program's icon font for a listed icon family,
// then the first Japanese UI font present. Failing all of these, the name goes unchanged to the
// system collection.
TextEngine::Family TextEngine::Resolve(const std::u16string& family) {
    const std::wstring name = Wide(family);
    if (SystemHas(name)) return {name, nullptr};
    if (icons_ && std::ranges::find(iconFamilies_, family) != iconFamilies_.end()) {
        return {iconFamily_, icons_.Get()};
    }
    for (const wchar_t* fallback : JapaneseFallbacks) {
        if (SystemHas(fallback)) return {fallback, nullptr};
    }
    return {name, nullptr};
}

IDWriteTextFormat& TextEngine::Format(const std::u16string& family, float size) {
    // The lookup inserts an empty entry, so a creation that throws leaves it empty and a later
    // call tries again.
    ComPtr<IDWriteTextFormat>& format = formats_[{family, size}];
    if (!format) {
        const Family resolved = Resolve(family);
        Check(factory_->CreateTextFormat(resolved.Name.c_str(), resolved.Collection,
                                         DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                         DWRITE_FONT_STRETCH_NORMAL, std::max(size, 0.1f), L"ja-jp",
                                         &format),
              "creating a text format");
    }
    return *format.Get();
}

ComPtr<IDWriteTextLayout> TextEngine::Layout(const std::u16string& family, float size,
                                             const std::u16string& text, float width,
                                             float height) {
    ComPtr<IDWriteTextLayout> layout;
    const std::wstring wide = Wide(text);
    Check(factory_->CreateTextLayout(wide.c_str(), UINT32(wide.size()), &Format(family, size),
                                     std::max(width, 0.0f), std::max(height, 0.0f), &layout),
          "laying out text");
    return layout;
}

void TextEngine::Draw(IDWriteTextLayout& layout, IDWriteBitmapRenderTarget& target, float x,
                      float y, Color colour) {
    // The renderer holds no state of its own, so one static instance serves every draw.
    static BitmapTextRenderer renderer;
    BitmapTextRenderer::Context context{
        &target, rendering_.Get(), RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF)};
    layout.Draw(&context, &renderer, x, y);
}

}  // namespace mojitally::Gui
