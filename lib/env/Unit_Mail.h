#pragma once

namespace Unit_Mail {

void InitializeModule();
void FinalizeModule();

}  // namespace Unit_Mail
