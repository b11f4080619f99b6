/*
 * Holds the print settings assumed when no printer is chosen, exported read-only. Beside them sit
 * the printer index, name and size overrides, which are writable globals.
 */
#include <mojitally/Unit_PrintDefaults.h>

namespace mojitally::Unit_PrintDefaults {
namespace {
int32_t printDpi = 0;
float printToScreenRatio = 0;
float screenToPrintRatio = 0;
int32_t paperKind = 0;
Unit_Rect::Point paperSizePrintPx;
Unit_Rect::Point paperOffsetPrintPx;
Unit_Rect::Point printableSizePrintPx;
Unit_Rect::Point paperSizeScreenPx;
Unit_Rect::Point paperSizeMm;
}  // namespace

const int32_t& PrintDpi = printDpi;
const float& PrintToScreenRatio = printToScreenRatio;
const float& ScreenToPrintRatio = screenToPrintRatio;
const int32_t& PaperKind = paperKind;
const Unit_Rect::Point& PaperSizePrintPx = paperSizePrintPx;
const Unit_Rect::Point& PaperOffsetPrintPx = paperOffsetPrintPx;
const Unit_Rect::Point& PrintableSizePrintPx = printableSizePrintPx;
const Unit_Rect::Point& PaperSizeScreenPx = paperSizeScreenPx;
const Unit_Rect::Point& PaperSizeMm = paperSizeMm;

int32_t PrinterIndex = 0;
std::u16string PrinterName;
std::unique_ptr<Unit_Rect::Point> PrinterPaperSizePrintPx;
std::unique_ptr<Unit_Rect::Point> PrinterPrintableSizePrintPx;

// The sizes agree: 4960 − 2 × 70 = 4820 and 7014 − 2 × 70 = 6874 printable pixels. The ratios are
// 96 / 600 = 0.16 and its inverse, 6.25.
void ResetPrintDefaults() {
    printDpi = 600;
    printToScreenRatio = 96.0f / 600.0f;
    screenToPrintRatio = 600.0f / 96.0f;
    paperKind = 9;
    paperSizePrintPx = {4960, 7014};
    paperOffsetPrintPx = {70, 70};
    printableSizePrintPx = {4820, 6874};
    paperSizeScreenPx = {794, 1122};
    paperSizeMm = {210, 297};
    PrinterIndex = -1;
    PrinterName.clear();
}

void InitializeModule() {
    ResetPrintDefaults();
}

// The exported defaults and PrinterIndex keep their values until ResetPrintDefaults runs again.
void FinalizeModule() {
    PrinterPaperSizePrintPx.reset();
    PrinterPrintableSizePrintPx.reset();
    PrinterName.clear();
}

}  // namespace mojitally::Unit_PrintDefaults
