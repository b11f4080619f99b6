// Threads that make their first era call at the same moment, again and again, each time on an
// empty era table; run under ThreadSanitizer, which fails the run on any data race.
#include <cstdio>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <mojitally/Unit_DateTime.h>
#include <mojitally/Unit_DateTimeStr.h>

using namespace mojitally;

int main() {
    constexpr int Rounds = 20;
    constexpr int Threads = 6;
    const Unit_DateTime::RDate date = Unit_DateTime::MakeRDate(2019, 5, 1);
    int wrong = 0;
    for (int round = 0; round < Rounds; ++round) {
        Unit_DateTime::FinalizeModule();
        std::latch start(Threads);
        std::vector<std::u16string> years(Threads);
        std::vector<std::thread> threads;
        for (int i = 0; i < Threads; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                years[i] = i % 2 ? Unit_DateTimeStr::YearText(date, 5)
                                 : Unit_DateTime::GengoNameOf(4) + u"1";
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (const std::u16string& year : years) wrong += year != u"令和1";
    }
    std::printf("%d of %d first era calls gave another year than 令和1\n", wrong, Rounds * Threads);
    return wrong == 0 ? 0 : 1;
}
