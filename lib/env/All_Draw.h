#pragma once

namespace All_Draw {

void InitializeModule();
void FinalizeModule();

}  // namespace All_Draw
