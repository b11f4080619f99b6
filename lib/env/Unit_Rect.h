#pragma once

namespace Unit_Rect {

void InitializeModule();
void FinalizeModule();

}  // namespace Unit_Rect
