#pragma once

namespace Vcl_Screen {

void InitializeModule();
void FinalizeModule();

}  // namespace Vcl_Screen
