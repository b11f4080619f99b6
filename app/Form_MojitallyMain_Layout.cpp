/*
 * Declares the congratulation window as data: a borderless 570 by 460 window centred on the
 * screen, with an animated picture and two image controls that paint themselves as the close
 * button and the check box. Each On field names a handler that TFormMojitallyMain binds through
 * its handler table, so a name here must match an entry there, and an empty name binds nothing.
 */
#include "app/Form_MojitallyMain_Layout.h"

#include <mojitally/Unit_Type.h>

namespace mojitally::Form_MojitallyMain {

using namespace mojitally::Gui;

const FormLayout& MainLayout() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid for every form built from it.
    static const FormLayout layout{
        .Title = u"FormMain",
        .ClientWidth = 570,
        .ClientHeight = 460,
        .Border = BorderStyle::None,
        .Position = WindowPosition::ScreenCenter,
        .StackingOrder = Stacking::Normal,
        .OnCreate = "FormCreate",
        .OnDestroy = "FormDestroy",
        .OnPaint = "FormPaint",
        .OnMouseDown = "FormMouseDown",
        .OnMouseMove = "FormMouseMove",
        .Controls =
            {
                {.Kind = ControlKind::AnimatedImage,
                 .Name = "SkAnimatedImage",
                 .Position = {112, 93},
                 .Width = 350,
                 .Height = 235,
                 .Pointer = PointerEvents::PassThrough,
                 .Picture = "typing.gif",
                 .OnPaint = "",
                 .OnMouseDown = "",
                 .OnMouseMove = "",
                 .OnMouseUp = "",
                 .OnClick = ""},
                {.Kind = ControlKind::Image,
                 .Name = "ImageCloseButton",
                 .Position = {408, 376},
                 .Width = 113,
                 .Height = 50,
                 .Pointer = PointerEvents::Take,
                 .Picture = "",
                 .OnPaint = "ImageCloseButtonPaint",
                 .OnMouseDown = "ImageCloseButtonMouseDown",
                 .OnMouseMove = "ImageCloseButtonMouseMove",
                 .OnMouseUp = "ImageCloseButtonMouseUp",
                 .OnClick = ""},
                {.Kind = ControlKind::Image,
                 .Name = "ImageCheckDontShowMessage",
                 .Position = {48, 384},
                 .Width = 177,
                 .Height = 33,
                 .Pointer = PointerEvents::Take,
                 .Picture = "",
                 .OnPaint = "ImageCheckDontShowMessagePaint",
                 .OnMouseDown = "",
                 .OnMouseMove = "",
                 .OnMouseUp = "",
                 .OnClick = "ImageCheckDontShowMessageClick"},
            },
    };
    return layout;
}

FontFamilies WindowFonts() {
    // The message and label families are the ones FormPaint and the control paints set; the icon
    // family is the one the check mark glyph is drawn in.
    return {.JapaneseUi = {MessageFont, LabelFont}, .Icons = {Unit_Type::IconFontName}};
}

}  // namespace mojitally::Form_MojitallyMain
