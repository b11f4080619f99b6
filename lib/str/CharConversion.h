#pragma once

// The engine behind the width, kana and case conversions of Unit_Str: a conversion is prepared
// once from its steps and then runs over a text in one pass, however many steps it has.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/str/ConversionSteps.h"

namespace mojitally::Unit_Str::CharConversion {

struct Plan;

// The voiced step, then the ReplaceChars steps in the order given, as one pass.
class Conversion {
  public:
    Conversion(VoicedStep voiced, std::initializer_list<ListPair> steps);
    ~Conversion();

    std::u16string operator()(std::u16string_view s) const;

  private:
    std::unique_ptr<const Plan> plan_;
};

// The ways of running a conversion over a text: plain integers, which every processor has, and
// on x86-64 SSE2 registers and, where the processor has it, AVX2. All give the same results.
enum class Lane { Portable, Sse2, Avx2 };

// The lanes of this build that this processor runs, slowest first. The last is in use from the
// start; the tests and the speed measurements pick the others with UseLane.
const std::vector<Lane>& SupportedLanes();
void UseLane(Lane lane);
const char* LaneName(Lane lane);

// ReplaceChars of Unit_Str, its passes made into one.
std::u16string ReplaceChars(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to);

}  // namespace mojitally::Unit_Str::CharConversion
