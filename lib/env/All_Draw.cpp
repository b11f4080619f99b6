#include "lib/env/All_Draw.h"

namespace All_Draw {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace All_Draw
