#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <mojitally/Export.h>
#include <mojitally/Unit_Rect.h>

// The default page for printing: A4 portrait, in millimetres, in screen pixels at 96 dots per
// inch and in print pixels at PrintDpi. The pixel sizes are fixed constants, not computed from
// the millimetres.
namespace mojitally::Unit_PrintDefaults {

// Starts with ResetPrintDefaults; stops by releasing the printer's measured page and emptying
// PrinterName.
MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

MOJITALLY_API void ResetPrintDefaults();

extern MOJITALLY_API const int32_t& PrintDpi;
extern MOJITALLY_API const float&
    PrintToScreenRatio;  // multiplies a print pixel length into screen pixels
extern MOJITALLY_API const float&
    ScreenToPrintRatio;  // multiplies a screen pixel length into print pixels
extern MOJITALLY_API const int32_t& PaperKind;  // a Windows DEVMODE paper code; 9 is A4
extern MOJITALLY_API const Unit_Rect::Point& PaperSizePrintPx;
extern MOJITALLY_API const Unit_Rect::Point&
    PaperOffsetPrintPx;  // the unprintable margin at each edge
extern MOJITALLY_API const Unit_Rect::Point& PrintableSizePrintPx;
extern MOJITALLY_API const Unit_Rect::Point& PaperSizeScreenPx;
extern MOJITALLY_API const Unit_Rect::Point& PaperSizeMm;

// The printer that printing code selected: -1 and an empty name select the system's default
// printer. The reset selects the default printer again.
extern MOJITALLY_API int32_t PrinterIndex;
extern MOJITALLY_API std::u16string PrinterName;

// The sheet and the printable area in print pixels as measured on the selected printer, for
// printing code that asks the printer; empty while the A4 defaults above apply.
extern MOJITALLY_API std::unique_ptr<Unit_Rect::Point> PrinterPaperSizePrintPx;
extern MOJITALLY_API std::unique_ptr<Unit_Rect::Point> PrinterPrintableSizePrintPx;

}  // namespace mojitally::Unit_PrintDefaults
