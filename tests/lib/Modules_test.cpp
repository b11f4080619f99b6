#include <gtest/gtest.h>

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
    Trace AsTrace() {
        return [this](Step step, std::string_view name) {
            (step == Step::Initialize ? initialized : finalized).emplace_back(name);
        };
    }
};

TEST(Modules, StartInDependencyOrderAndStopInReverse) {
    Recorder recorder;
    {
        Running running(LibraryModules(), recorder.AsTrace());
        EXPECT_FALSE(Unit_Type::IconFontName.empty()) << "All_File sets the icon font at start";
    }
    const std::vector<std::string> order = {
        "Unit_Str",           "All_File",         "Vcl_Screen", "All_Screen",
        "Unit_PrintDefaults", "Unit_Rect",        "All_Draw",   "Unit_Mail",
        "Unit_DateTime",      "Unit_DateTimeStr", "Unit_Type"};
    EXPECT_EQ(recorder.initialized, order);
    EXPECT_EQ(recorder.finalized, std::vector<std::string>(order.rbegin(), order.rend()));
}

TEST(Modules, RunOnlyOnceAtATime) {
    Running running(LibraryModules());
    EXPECT_THROW(Running{LibraryModules()}, std::logic_error);
}

int starts = 0, stops = 0;

TEST(Modules, AFailedStartStopsWhatHadStarted) {
    Recorder recorder;
    std::vector<Module> modules = {
        {"A", [] { ++starts; }, [] { ++stops; }},
        {"B", [] { throw std::runtime_error("B failed"); }, [] { ++stops; }},
        {"C", [] { ++starts; }, [] { ++stops; }},
    };
    starts = stops = 0;
    EXPECT_THROW(Running(modules, recorder.AsTrace()), std::runtime_error);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(recorder.finalized, std::vector<std::string>{"A"});
    Running again(LibraryModules());  // a failed start leaves nothing running
}

}  // namespace
