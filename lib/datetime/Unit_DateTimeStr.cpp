#include "lib/datetime/Unit_DateTimeStr.h"

namespace Unit_DateTimeStr {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_DateTimeStr
