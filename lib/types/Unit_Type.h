#pragma once

#include <string>

namespace Unit_Type {

void InitializeModule();
void FinalizeModule();

// Family name of the system icon font; set once while the modules start (by All_File) and only
// read afterwards.
extern const std::u16string& IconFontName;

namespace detail {
void SetIconFontName(std::u16string name);
}

// The pair of leading values of a text-drawing call.
struct RLeading {
    float X = 0.0f;
    float Y = 0.0f;

    void Init() { ReflectLeading(0.0f, 0.0f); }
    void ReflectLeading(float AX, float AY) {
        X = AX;
        Y = AY;
    }
    bool operator==(const RLeading&) const = default;
};

}  // namespace Unit_Type
