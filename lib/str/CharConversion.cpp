#include "lib/str/CharConversion.h"

#include <algorithm>

#include "lib/str/ConversionPlan.h"
#include "lib/str/Kernels.h"

namespace mojitally::Unit_Str::CharConversion {
namespace {

std::vector<Lane> FindLanes() {
    std::vector<Lane> lanes = {Lane::Portable};
#ifndef MOJITALLY_PORTABLE_LANES
    lanes.push_back(Lane::Sse2);
#endif
#ifdef MOJITALLY_AVX2_LANE
    if (Avx2Runs()) lanes.push_back(Lane::Avx2);
#endif
    return lanes;
}

Lane laneInUse = SupportedLanes().back();

Kernel KernelOf(const Plan& plan) {
    switch (laneInUse) {
#ifdef MOJITALLY_AVX2_LANE
        case Lane::Avx2:
            if (plan.page.usable) return Avx2Kernel(plan);
            [[fallthrough]];
#endif
#ifndef MOJITALLY_PORTABLE_LANES
        case Lane::Sse2:
            return Sse2Kernel(plan.voiced);
#endif
        default:
            return PortableKernel(plan.voiced);
    }
}

// Collects the output in a buffer that stays in the first-level cache and appends it to the text
// a chunk at a time: a text made at its full length at once would be zero-filled for nothing.
class ChunkedOutput {
  public:
    explicit ChunkedOutput(size_t expectedSize) { text_.reserve(expectedSize); }

    // Where the next step writes; room for at least BlockRoom units.
    char16_t* At() {
        if (at_ > units_ + ChunkSize) Flush();
        return at_;
    }
    size_t Room() const { return static_cast<size_t>(std::end(units_) - at_); }
    void Advance(size_t count) { at_ += count; }

    std::u16string Text() && {
        Flush();
        return std::move(text_);
    }

  private:
    static constexpr size_t ChunkSize = 1024;

    void Flush() {
        text_.append(units_, at_);
        at_ = units_;
    }

    std::u16string text_;
    char16_t units_[ChunkSize + BlockRoom];
    char16_t* at_ = units_;
};

// Converts the unit at `i`, with the voiced step, and returns where the next one starts.
template <VoicedStep Voiced>
size_t ConvertOne(std::u16string_view s, size_t i, char16_t* out, size_t& written,
                  const Plan& plan) {
    char16_t c = s[i++];
    if constexpr (Voiced == VoicedStep::Split) {
        uint32_t entry = plan.map.Entry(c);
        out[written++] = CharMap::First(c, entry);
        if (CharMap::Second(entry) != 0) out[written++] = CharMap::Second(entry);
        return i;
    }
    if (Voiced == VoicedStep::Join && i < s.size() && IsSoundMark(s[i])) {
        char16_t voiced = plan.withMark[s[i] == SemiVoicedMark](c);
        if (voiced != c) {
            c = voiced;
            ++i;
        }
    }
    out[written++] = plan.map(c);
    return i;
}

// The kernel takes whole blocks; the rest, shorter than a block, goes unit by unit.
template <VoicedStep Voiced>
std::u16string ConvertWith(std::u16string_view s, const Plan& plan, Kernel kernel) {
    // Room for the longest output, so that the text never moves: a long text's pages that stay
    // unused are never touched.
    ChunkedOutput out(Voiced == VoicedStep::Split ? 2 * s.size() : s.size());
    size_t i = 0;
    for (;;) {
        char16_t* at = out.At();
        const Progress step = kernel(s.data() + i, s.size() - i, at, out.Room(), plan);
        i += step.in;
        out.Advance(step.out);
        if (step.in == 0) break;
    }
    while (i < s.size()) {
        size_t written = 0;
        i = ConvertOne<Voiced>(s, i, out.At(), written, plan);
        out.Advance(written);
    }
    return std::move(out).Text();
}

std::u16string Convert(std::u16string_view s, const Plan& plan) {
    const Kernel kernel = KernelOf(plan);
    switch (plan.voiced) {
        case VoicedStep::Join:
            return ConvertWith<VoicedStep::Join>(s, plan, kernel);
        case VoicedStep::Split:
            return ConvertWith<VoicedStep::Split>(s, plan, kernel);
        default:
            return ConvertWith<VoicedStep::None>(s, plan, kernel);
    }
}

}  // namespace

const std::vector<Lane>& SupportedLanes() {
    static const std::vector<Lane> lanes = FindLanes();
    return lanes;
}

void UseLane(Lane lane) {
    laneInUse = lane;
}

const char* LaneName(Lane lane) {
    switch (lane) {
        case Lane::Sse2:
            return "SSE2";
        case Lane::Avx2:
            return "AVX2";
        default:
            return "portable";
    }
}

Conversion::Conversion(VoicedStep voiced, std::initializer_list<ListPair> steps)
    : plan_(std::make_unique<const Plan>(MakePlan(voiced, Compose(steps)))) {}

Conversion::~Conversion() = default;

std::u16string Conversion::operator()(std::u16string_view s) const {
    return Convert(s, *plan_);
}

std::u16string ReplaceChars(std::u16string_view s, std::u16string_view from,
                            std::u16string_view to) {
    CharMap map;
    map.PrependPasses(from, to);
    std::u16string out(s.size(), u'\0');
    std::transform(s.begin(), s.end(), out.begin(), map);
    return out;
}

}  // namespace mojitally::Unit_Str::CharConversion
