#include "lib/env/Unit_PrintDefaults.h"

namespace Unit_PrintDefaults {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_PrintDefaults
