#include "lib/env/All_Screen.h"

namespace All_Screen {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace All_Screen
