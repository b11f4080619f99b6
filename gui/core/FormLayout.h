#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/core/Control.h"

namespace mojitally::Gui {

enum class ControlKind { Image, AnimatedImage };
enum class BorderStyle { None, Sizeable };
enum class WindowPosition { Default, ScreenCenter };
enum class Stacking { Normal, StayOnTop };

// One child control as a layout declares it. Handler names are empty for events not handled.
struct ControlLayout {
    ControlKind Kind = ControlKind::Image;
    std::string Name;
    PointF Position;
    float Width = 0;
    float Height = 0;
    PointerEvents Pointer = PointerEvents::Take;
    // The name of the animated picture among those embedded in the program.
    std::string Picture;
    std::string OnPaint;
    std::string OnMouseDown;
    std::string OnMouseMove;
    std::string OnMouseUp;
    std::string OnClick;
};

// A window as a layout declares it: its properties, its event handlers by name and its
// controls in creation order (later ones lie above earlier ones).
struct FormLayout {
    std::u16string Title;
    int ClientWidth = 0;
    int ClientHeight = 0;
    BorderStyle Border = BorderStyle::Sizeable;
    WindowPosition Position = WindowPosition::Default;
    Stacking StackingOrder = Stacking::Normal;
    std::string OnCreate;
    std::string OnDestroy;
    std::string OnPaint;
    std::string OnMouseDown;
    std::string OnMouseMove;
    std::vector<ControlLayout> Controls;
};

}  // namespace mojitally::Gui
