#include "lib/env/Vcl_Screen.h"

namespace Vcl_Screen {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Vcl_Screen
