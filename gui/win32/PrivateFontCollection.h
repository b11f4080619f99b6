#pragma once

#include <dwrite_3.h>
#include <wrl/client.h>

#include <string_view>

namespace mojitally::Gui {

// A DirectWrite font collection of one font file held in memory, seen by this program only.
// Null when the system's DirectWrite cannot load fonts from memory or the bytes are no font.
Microsoft::WRL::ComPtr<IDWriteFontCollection> LoadPrivateFontCollection(IDWriteFactory* factory,
                                                                        std::string_view fontFile);

}  // namespace mojitally::Gui
