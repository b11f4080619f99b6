#pragma once

// The kernels that convert whole blocks of a text, one set a lane.

#include "lib/str/ConversionPlan.h"

namespace mojitally::Unit_Str::CharConversion {

// Eight units a block, in plain integers.
Kernel PortableKernel(VoicedStep voiced);

#ifndef MOJITALLY_PORTABLE_LANES
// Eight units a block, in SSE2 registers, which every x86-64 processor has.
Kernel Sse2Kernel(VoicedStep voiced);
#endif

#ifdef MOJITALLY_AVX2_LANE
// Whether the processor has what the AVX2 kernel uses.
bool Avx2Runs();
// 32 units a block; only for plans whose page step is usable.
Kernel Avx2Kernel(const Plan& plan);
#endif

}  // namespace mojitally::Unit_Str::CharConversion
