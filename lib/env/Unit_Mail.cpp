#include "lib/env/Unit_Mail.h"

namespace Unit_Mail {

void InitializeModule() {}
void FinalizeModule() {}

}  // namespace Unit_Mail
