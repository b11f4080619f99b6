#pragma once

namespace All_Screen {

void InitializeModule();
void FinalizeModule();

}  // namespace All_Screen
