#pragma once

namespace Unit_DateTime {

void InitializeModule();
void FinalizeModule();

}  // namespace Unit_DateTime
