/*
 * Start and stop hooks of the date-text module, which keeps no state.
 */
#pragma once

namespace Unit_DateTimeStr {

void InitializeModule();
void FinalizeModule();

}  // namespace Unit_DateTimeStr
