#pragma once

#include <dwrite.h>
#include <wrl/client.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/core/Canvas.h"

namespace mojitally::Gui {

// Text through DirectWrite, drawn on a GDI-interop bitmap render target. Families the system
// lacks resolve as on every host: the Japanese UI fonts to a Japanese UI font that ships with
// Windows, the icon fonts to the program's own icon font. One engine serves the program.
class TextEngine {
  public:
    static TextEngine& Instance();

    // The program's own icon font, for the icon families the system lacks.
    void SetIconFont(std::string_view fontFile, std::vector<std::u16string> iconFamilies);

    IDWriteGdiInterop& Interop() { return *interop_.Get(); }

    // `text` laid out in a `width` x `height` box at `size` em, all in the render target's pixels.
    Microsoft::WRL::ComPtr<IDWriteTextLayout> Layout(const std::u16string& family, float size,
                                                     const std::u16string& text, float width,
                                                     float height);
    void Draw(IDWriteTextLayout& layout, IDWriteBitmapRenderTarget& target, float x, float y,
              Color colour);

  private:
    TextEngine();
    struct Family {
        std::wstring Name;
        IDWriteFontCollection* Collection;  // null for the system's
    };
    Family Resolve(const std::u16string& family);
    bool SystemHas(const std::wstring& family) const;
    IDWriteTextFormat& Format(const std::u16string& family, float size);

    Microsoft::WRL::ComPtr<IDWriteFactory> factory_;
    Microsoft::WRL::ComPtr<IDWriteGdiInterop> interop_;
    Microsoft::WRL::ComPtr<IDWriteFontCollection> system_;
    Microsoft::WRL::ComPtr<IDWriteFontCollection> icons_;
    Microsoft::WRL::ComPtr<IDWriteRenderingParams> rendering_;
    std::wstring iconFamily_;
    std::vector<std::u16string> iconFamilies_;
    std::map<std::pair<std::u16string, float>, Microsoft::WRL::ComPtr<IDWriteTextFormat>> formats_;
};

}  // namespace mojitally::Gui
