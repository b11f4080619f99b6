#include "lib/datetime/Unit_DateTime.h"

namespace Unit_DateTime {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_DateTime
