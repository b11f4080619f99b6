// Speed of the width, kana and kanji numeral conversions of Unit_Str beside ICU doing the nearest
// job, and beside the floor of any conversion that looks each unit up: a one-to-one table lookup
// over the same text. Prints the ratios at the end.

#include <benchmark/benchmark.h>
#include <unicode/rbnf.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <mojitally/Unit_Str.h>
#include "lib/str/CharConversion.h"

using namespace mojitally;

namespace {

constexpr size_t TextSize = 1u << 20;  // code units, 2 MiB

std::u16string Repeated(std::u16string_view paragraph) {
    std::u16string text;
    while (text.size() < TextSize) text += paragraph;
    text.resize(TextSize);
    return text;
}

// Kanji, hiragana, katakana of both widths with voiced marks, Latin letters and digits of both
// widths, and punctuation.
const std::u16string& MixedText() {
    static const std::u16string text = Repeated(
        u"今日はｶﾞｯｺｳでﾊﾟｰﾃｨｰを開きました。参加者は１２人、予算は3,000円(税込)です！"
        u"ＡＢＣ社のデザイナーが「新しいロゴ」を発表し、みんなで写真を撮りました。"
        u"Email: info@example.jp　電話：０３－１２３４－５６７８。"
        u"ひらがなとカタカナ、漢字が混ざった文章をvery quickly変換します。\n");
    return text;
}

// Mostly half-width katakana, half of them with a voiced or semi-voiced mark: the slowest case of
// modes 0 and 1, where marks join or split on nearly every block.
const std::u16string& HalfWidthKanaText() {
    static const std::u16string text = Repeated(
        u"ﾃﾞｰﾀﾍﾞｰｽのﾊﾞｯｸｱｯﾌﾟをｽﾀｰﾄ。ｶﾞｲﾄﾞﾌﾞｯｸ、ﾋﾟｱﾉ、ﾎﾟｹｯﾄ、ｳﾞｧｲｵﾘﾝ、ﾊﾟｰﾃｨｰ、ｼﾞｪｯﾄｺｰｽﾀｰ、"
        u"ﾌﾟﾛｸﾞﾗﾑ、ﾍﾞﾗﾝﾀﾞでﾎﾟﾃﾄを食べたｷﾞﾀﾘｽﾄ。ｺﾞｰﾙﾃﾞﾝｳｨｰｸのﾄﾞﾗｲﾌﾞ、ﾍﾟﾝｷﾞﾝ、ﾊﾞﾄﾞﾐﾝﾄﾝ。\n");
    return text;
}

// The mixed text without the characters a mode changes: what most calls meet.
std::u16string NothingToConvert(uint8_t mode) {
    std::u16string kept;
    for (char16_t c : MixedText().substr(0, 4096)) {
        if (Unit_Str::ConvertCharWidth(std::u16string(1, c), mode) == std::u16string(1, c)) {
            kept += c;
        }
    }
    return Repeated(kept);
}

std::vector<int32_t> NumeralValues() {
    std::vector<int32_t> values;
    std::mt19937 random(1);
    for (int i = 0; i < 1024; ++i) {
        values.push_back(1 + i % 31);                                   // days
        values.push_back(1900 + i % 200);                               // years
        values.push_back(static_cast<int32_t>(random() % 100000));      // counts
        values.push_back(static_cast<int32_t>(random() & 0x7FFFFFFF));  // anything
    }
    return values;
}

const std::vector<int32_t>& Values() {
    static const std::vector<int32_t> values = NumeralValues();
    return values;
}

void SetTextBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TextSize * 2));
}

// The floor: every unit through a table of all 65,536, into a new text. Work of the same kind per
// unit as a conversion's, unlike a plain copy, whose speed follows the C library's memmove and
// how busy the memory is.
void TableLookup(benchmark::State& state) {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> units(0x10000);
        for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(i);
        return units;
    }();
    const std::u16string& text = MixedText();
    for (auto _ : state) {
        std::u16string out(text.size(), u'\0');
        for (size_t i = 0; i < text.size(); ++i) out[i] = table[text[i]];
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state);
}

void Convert(benchmark::State& state, uint8_t mode, const std::u16string* text) {
    for (auto _ : state) benchmark::DoNotOptimize(Unit_Str::ConvertCharWidth(*text, mode));
    SetTextBytes(state);
}

const std::string& MixedUtf8() {
    static const std::string text = ToUtf8(MixedText());
    return text;
}

void ConvertUtf8(benchmark::State& state, uint8_t mode) {
    for (auto _ : state) benchmark::DoNotOptimize(Unit_Str::ConvertCharWidth(MixedUtf8(), mode));
    SetTextBytes(state);
}

// ICU on the same UTF-8 text, in and out of its UTF-16 strings as a UTF-8 program would.
void IcuTransliterateUtf8(benchmark::State& state, const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
    for (auto _ : state) {
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(MixedUtf8());
        transliterator->transliterate(text);
        std::string out;
        benchmark::DoNotOptimize(text.toUTF8String(out).data());
    }
    SetTextBytes(state);
}

void IcuTransliterate(benchmark::State& state, const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
    for (auto _ : state) {
        icu::UnicodeString text(MixedText().data(), static_cast<int32_t>(TextSize));
        transliterator->transliterate(text);
        benchmark::DoNotOptimize(text.getBuffer());
    }
    SetTextBytes(state);
}

void KanjiNum(benchmark::State& state) {
    for (auto _ : state) {
        for (int32_t v : Values()) benchmark::DoNotOptimize(Unit_Str::IntToKanjiNumStr(v));
    }
}

// The floor under any numeral function that returns a std::u16string: making strings of the same
// lengths, which allocates for those longer than the short-string buffer.
void NumeralStrings(benchmark::State& state) {
    std::vector<size_t> sizes;
    for (int32_t v : Values()) sizes.push_back(Unit_Str::IntToKanjiNumStr(v).size());
    const std::u16string longest(32, u'万');
    for (auto _ : state) {
        for (size_t size : sizes) benchmark::DoNotOptimize(std::u16string(longest.data(), size));
    }
}

void IcuSpellout(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("ja"), status);
    if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
    for (auto _ : state) {
        for (int32_t v : Values()) {
            icu::UnicodeString out;
            benchmark::DoNotOptimize(format.format(v, out).getBuffer());
        }
    }
}

// Shows the median of each benchmark's repetitions and keeps the fastest repetition's CPU time
// for the summary: the machine is shared, and the fastest run is the one other loads disturbed
// least.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                double& fastest = fastest_[run.run_name.function_name];
                double time = run.GetAdjustedCPUTime();
                if (fastest == 0 || time < fastest) fastest = time;
            } else if (run.aggregate_name == "median") {
                shown.push_back(run);
            }
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    double Time(const std::string& name) const {
        auto found = fastest_.find(name);
        return found == fastest_.end() ? 0 : found->second;
    }

  private:
    std::map<std::string, double> fastest_;
};

struct ModeRow {
    uint8_t mode;
    const char* icuId;
    double limit;  // the most a conversion of mixed text may cost, in table lookups of it
};

constexpr ModeRow Modes[] = {{0, "Halfwidth-Fullwidth", 1.5}, {1, "Fullwidth-Halfwidth", 1.5},
                             {2, "Katakana-Hiragana", 0.6},   {3, "Hiragana-Katakana", 0.6},
                             {4, "Any-Upper", 0.6},           {5, "Any-Lower", 0.6}};
constexpr double NothingToConvertLimit = 0.6;

struct Blend {
    const char* name;
    std::u16string (*text)(uint8_t mode);
};

constexpr Blend Blends[] = {
    {"mixed", [](uint8_t) { return MixedText(); }},
    {"half-width kana", [](uint8_t) { return HalfWidthKanaText(); }},
    {"nothing to convert", NothingToConvert},
};

std::string OursName(uint8_t mode, const Blend& blend) {
    return "ConvertCharWidth/mode" + std::to_string(mode) + "/" + blend.name;
}
std::string IcuName(const char* id) {
    return std::string("ICU/") + id;
}
std::string Utf8Name(uint8_t mode) {
    return "ConvertCharWidth/mode" + std::to_string(mode) + "/mixed/utf8";
}

// The modes a UTF-8 program calls most, measured on UTF-8 too.
constexpr ModeRow UtfModes[] = {Modes[0], Modes[1]};

// The machine is shared: the load beside the figures says how far to trust them.
std::string LoadAverage() {
    double load[3] = {};
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

void PrintSummary(const SummaryReporter& reporter) {
    double lookup = reporter.Time("TableLookup");
    std::printf(
        "\nCPU time of the fastest of 5 runs against a table lookup of each of the same %zu code "
        "units (%.1f us), and ICU against ours on the mixed text; limits in brackets\n"
        "(conversions on the %s lane; load average %s)\n",
        TextSize, lookup,
        Unit_Str::CharConversion::LaneName(Unit_Str::CharConversion::SupportedLanes().back()),
        LoadAverage().c_str());
    std::printf("%-6s %16s %18s %20s %12s\n", "mode", "mixed / lookup", "half-width kana",
                "nothing to convert", "ICU / ours");
    for (const ModeRow& row : Modes) {
        std::printf("%-6d", row.mode);
        for (const Blend& blend : Blends) {
            double limit = &blend == &Blends[2] ? NothingToConvertLimit : row.limit;
            std::printf(" %12.2fx (%.1f)", reporter.Time(OursName(row.mode, blend)) / lookup,
                        limit);
        }
        double icu = reporter.Time(IcuName(row.icuId));
        std::printf(" %11.1fx   (%s)\n", icu / reporter.Time(OursName(row.mode, Blends[0])),
                    row.icuId);
    }
    for (const ModeRow& row : UtfModes) {
        double utf8 = reporter.Time(Utf8Name(row.mode));
        std::printf(
            "mode %d on the mixed text as UTF-8: %.2fx the UTF-16 call (at most 1.5), "
            "ICU / ours %.1fx (at least 3)\n",
            row.mode, utf8 / reporter.Time(OursName(row.mode, Blends[0])),
            reporter.Time(IcuName(row.icuId) + "/utf8") / utf8);
    }
    double ours = reporter.Time("IntToKanjiNumStr"), icu = reporter.Time("ICU/spellout-ja");
    double floor = reporter.Time("NumeralStrings");
    std::printf(
        "kanji numerals: ICU / ours %.1fx (at least 30), %.1f us for %zu values; "
        "strings of the same lengths alone: %.1f us, ICU / that %.1fx\n",
        icu / ours, ours, Values().size(), floor, icu / floor);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<benchmark::internal::Benchmark*> benchmarks = {
        benchmark::RegisterBenchmark("TableLookup", TableLookup)};
    static std::vector<std::u16string> texts;  // kept alive for the benchmarks
    texts.reserve(std::size(Modes) * std::size(Blends));
    for (const ModeRow& row : Modes) {
        for (const Blend& blend : Blends) {
            const std::u16string* text = &texts.emplace_back(blend.text(row.mode));
            benchmarks.push_back(benchmark::RegisterBenchmark(OursName(row.mode, blend).c_str(),
                                                              Convert, row.mode, text));
        }
        benchmarks.push_back(
            benchmark::RegisterBenchmark(IcuName(row.icuId).c_str(), IcuTransliterate, row.icuId));
    }
    for (const ModeRow& row : UtfModes) {
        benchmarks.push_back(
            benchmark::RegisterBenchmark(Utf8Name(row.mode).c_str(), ConvertUtf8, row.mode));
        benchmarks.push_back(benchmark::RegisterBenchmark((IcuName(row.icuId) + "/utf8").c_str(),
                                                          IcuTransliterateUtf8, row.icuId));
    }
    benchmarks.push_back(benchmark::RegisterBenchmark("IntToKanjiNumStr", KanjiNum));
    benchmarks.push_back(benchmark::RegisterBenchmark("ICU/spellout-ja", IcuSpellout));
    benchmarks.push_back(benchmark::RegisterBenchmark("NumeralStrings", NumeralStrings));
    for (benchmark::internal::Benchmark* b : benchmarks) {
        b->Unit(benchmark::kMicrosecond)->Repetitions(5);
    }

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
