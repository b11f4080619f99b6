#include "lib/env/Unit_Rect.h"

namespace Unit_Rect {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_Rect
