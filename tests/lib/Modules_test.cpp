/*
 * Tests the library's module startup: Running initializes the listed modules in order, finalizes
 * them in reverse when it is destroyed, reports each step through a Trace, and allows only one
 * live instance at a time. When a start fails, it finalizes the modules already started before the
 * exception propagates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <mojitally/Modules.h>
#include <mojitally/Unit_Type.h>

using namespace mojitally;

using namespace mojitally::Modules;

namespace {

struct Recorder {
    std::vector<std::string> initialized, finalized;
    // The lambda captures this, so the Recorder must outlive whatever holds the trace.
    Trace AsTrace() {
        return [this](Step step, std::string_view name) {
            (step == Step::Initialize ? initialized : finalized).emplace_back(name);
        };
    }
};

TEST(Modules, StartInListOrderAndStopInReverse) {
    std::vector<std::string> listed;
    for (const Module& module : LibraryModules()) listed.emplace_back(module.Name);
    Recorder recorder;
    {
        // The inner scope ends Running, so every module has been finalized before the order checks
        // below.
        Running running(LibraryModules(), recorder.AsTrace());
        EXPECT_FALSE(Unit_Type::IconFontName.empty()) << "All_File sets the icon font at start";
    }
    EXPECT_EQ(recorder.initialized, listed);
    EXPECT_EQ(recorder.finalized, std::vector<std::string>(listed.rbegin(), listed.rend()));
}

// Each pair: a module, and one that the first uses while it starts or stops, which must be
// running by then.
TEST(Modules, EachStartsAfterWhatItUses) {
    const struct {
        std::string user, used;
    } rows[] = {
        {"All_File", "Unit_Str"},          {"All_Screen", "Vcl_Screen"},
        {"Unit_DateTimeStr", "Unit_Str"},  {"Unit_DateTimeStr", "Unit_DateTime"},
        {"Unit_Type", "Unit_DateTimeStr"}, {"Unit_Type", "All_File"},
    };
    std::vector<std::string> listed;
    for (const Module& module : LibraryModules()) listed.emplace_back(module.Name);
    // Yields listed.size() for an absent name, which the ASSERT_LT below catches before any places
    // are compared.
    const auto place = [&](const std::string& name) {
        return std::find(listed.begin(), listed.end(), name) - listed.begin();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user + " uses " + row.used);
        ASSERT_LT(place(row.used), std::ssize(listed));
        EXPECT_LT(place(row.used), place(row.user));
    }
    EXPECT_EQ(listed.front(), "Unit_Str") << "every module converts text";
}

TEST(Modules, RunOnlyOnceAtATime) {
    Running running(LibraryModules());
    EXPECT_THROW(Running{LibraryModules()}, std::logic_error);
}

// Kept at namespace scope so the modules' captureless lambdas can reach them; they are reset
// before each use.
int starts = 0, stops = 0;

TEST(Modules, AFailedStartStopsWhatHadStarted) {
    Recorder recorder;
    std::vector<Module> modules = {
        {"A", [] { ++starts; }, [] { ++stops; }},
        {"B", [] { throw std::runtime_error("B failed"); }, [] { ++stops; }},
        {"C", [] { ++starts; }, [] { ++stops; }},
    };
    starts = stops = 0;
    // A starts, B throws, and C never starts; only A is stopped, which gives one start and one
    // stop.
    EXPECT_THROW(Running(modules, recorder.AsTrace()), std::runtime_error);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(recorder.finalized, std::vector<std::string>{"A"});
    // This would throw logic_error if the failed Running had left itself registered.
    Running again(LibraryModules());  // a failed start leaves nothing running
}

}  // namespace
