/*
 * Declares the module's start and end calls, which take no arguments.
 */
#pragma once

namespace Unit_PrintDefaults {

void InitializeModule();
void FinalizeModule();

}  // namespace Unit_PrintDefaults
