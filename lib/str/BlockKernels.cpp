/*
 * Instantiates the eight-unit block kernel for the portable lanes and, unless the build forces
 * portable lanes, for SSE2, choosing the variant by voiced step.
 */
#include "lib/str/BlockKernel.h"
#include "lib/str/Kernels.h"
#include "lib/str/Lanes_portable.h"
#ifndef MOJITALLY_PORTABLE_LANES
#include "lib/str/Lanes_sse2.h"
#endif

namespace mojitally::Unit_Str::CharConversion {

Kernel PortableKernel(VoicedStep voiced) {
    return Blocks::KernelFor<PortableLanes>(voiced);
}

#ifndef MOJITALLY_PORTABLE_LANES
Kernel Sse2Kernel(VoicedStep voiced) {
    return Blocks::KernelFor<Sse2Lanes>(voiced);
}
#endif

}  // namespace mojitally::Unit_Str::CharConversion
