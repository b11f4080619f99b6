// Speed of the width, kana and kanji numeral conversions of Unit_Str beside ICU doing the nearest
// job, and beside a plain copy of the same text as the floor. Prints the ratios at the end.

#include <benchmark/benchmark.h>
#include <unicode/rbnf.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lib/str/Unit_Str.h"

namespace {

// Kanji, hiragana, katakana of both widths with voiced marks, Latin letters and digits of both
// widths, and punctuation, repeated to 1 Mi code units (2 MiB).
std::u16string MixedJapaneseText() {
    const std::u16string paragraph =
        u"今日はｶﾞｯｺｳでﾊﾟｰﾃｨｰを開きました。参加者は１２人、予算は3,000円(税込)です！"
        u"ＡＢＣ社のデザイナーが「新しいロゴ」を発表し、みんなで写真を撮りました。"
        u"Email: info@example.jp　電話：０３－１２３４－５６７８。"
        u"ひらがなとカタカナ、漢字が混ざった文章をvery quickly変換します。\n";
    std::u16string text;
    while (text.size() < (1u << 20)) text += paragraph;
    text.resize(1u << 20);
    return text;
}

const std::u16string& Text() {
    static const std::u16string text = MixedJapaneseText();
    return text;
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size() * 2));
}

void Copy(benchmark::State& state) {
    for (auto _ : state) {
        std::u16string copy = Text();
        benchmark::DoNotOptimize(copy.data());
    }
    SetTextBytes(state);
}

void Convert(benchmark::State& state, uint8_t mode) {
    for (auto _ : state) benchmark::DoNotOptimize(Unit_Str::ConvertCharWidth(Text(), mode));
    SetTextBytes(state);
}

void IcuTransliterate(benchmark::State& state, const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
    for (auto _ : state) {
        icu::UnicodeString text(Text().data(), static_cast<int32_t>(Text().size()));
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
};

constexpr ModeRow Modes[] = {{0, "Halfwidth-Fullwidth"}, {1, "Fullwidth-Halfwidth"},
                             {2, "Katakana-Hiragana"},   {3, "Hiragana-Katakana"},
                             {4, "Any-Upper"},           {5, "Any-Lower"}};

std::string OursName(uint8_t mode) {
    return "ConvertCharWidth/mode" + std::to_string(mode);
}
std::string IcuName(const char* id) {
    return std::string("ICU/") + id;
}

void PrintSummary(const SummaryReporter& reporter) {
    double copy = reporter.Time("Copy");
    std::printf("\nCPU time of the fastest of 5 runs, in microseconds\n%-8s %12s %12s %14s %14s\n",
                "mode", "ours", "ICU", "ICU / ours", "ours / copy");
    for (const ModeRow& row : Modes) {
        double ours = reporter.Time(OursName(row.mode)), icu = reporter.Time(IcuName(row.icuId));
        std::printf("%-8d %12.1f %12.1f %13.1fx %13.2fx   (%s)\n", row.mode, ours, icu, icu / ours,
                    ours / copy, row.icuId);
    }
    double ours = reporter.Time("IntToKanjiNumStr"), icu = reporter.Time("ICU/spellout-ja");
    std::printf("%-8s %12.1f %12.1f %13.1fx   (%zu values)\n", "kanji", ours, icu, icu / ours,
                Values().size());
    std::printf("copy of %zu code units: %.1f us\n", Text().size(), copy);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<benchmark::internal::Benchmark*> benchmarks = {
        benchmark::RegisterBenchmark("Copy", Copy)};
    for (const ModeRow& row : Modes) {
        benchmarks.push_back(
            benchmark::RegisterBenchmark(OursName(row.mode).c_str(), Convert, row.mode));
        benchmarks.push_back(
            benchmark::RegisterBenchmark(IcuName(row.icuId).c_str(), IcuTransliterate, row.icuId));
    }
    benchmarks.push_back(benchmark::RegisterBenchmark("IntToKanjiNumStr", KanjiNum));
    benchmarks.push_back(benchmark::RegisterBenchmark("ICU/spellout-ja", IcuSpellout));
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
