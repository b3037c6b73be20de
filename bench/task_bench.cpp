// Task condition evaluation over one heavy level: 100 rides of 20 tricks with
// 3 elements each. The ten conditions are typical of the shipped task sets and
// none holds on any ride, as for the open tasks the task list evaluates: every
// ride is then walked, the worst case.
#include "game/level/Processor.h"
#include "game/model/RideStat.h"

#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <memory>
#include <string>

namespace {

using namespace Game::Model;
using Game::Tricks::GrabTypes;
using Game::Tricks::RailSlidingTypes;
using Game::Tricks::TrickResults;
using Game::Tricks::TrickTypes;

// Everything follows from the seed, so each run evaluates the same data. Seed 7 gives a FrontFlip
// with 4 turns, grabs 7 and 0, score 90 and place Kicker2. Turns stay within 1 to 4 and there are
// two grabs, which keeps the turns>=8 and $unique(3) conditions false. The seed must not be
// negative, as it picks an array index by remainder.
std::unique_ptr<TrickElement> MakeAir(int seed)
{
    static constexpr std::array<TrickTypes, 3> c_tricks = {TrickTypes::Spin, TrickTypes::FrontFlip,
                                                           TrickTypes::BackFlip};
    auto air = std::make_unique<AirElement>();
    air->Trick = c_tricks[seed % 3];
    air->Turns = 1 + seed % 4;
    air->Grabs = {static_cast<GrabTypes>(seed % 10), static_cast<GrabTypes>((seed + 3) % 10)};
    air->Score = 10 * air->Turns + 50;
    air->Place = "Kicker" + std::to_string(seed % 5);
    return air;
}

// The sliding type runs from 1 to 5, so value 0 is never produced. Seed 6 gives type 2 at Rail0.
std::unique_ptr<TrickElement> MakeSlide(int seed)
{
    auto slide = std::make_unique<SlidingElement>();
    slide->Sliding = static_cast<RailSlidingTypes>(1 + seed % 5);
    slide->Score = 200;
    slide->Place = "Rail" + std::to_string(seed % 3);
    return slide;
}

std::deque<RideStat> MakeLevelRides()
{
    std::deque<RideStat> rides(100);
    for (int r = 0; r < 100; ++r) {
        RideStat& ride = rides[static_cast<std::size_t>(r)];
        for (int t = 0; t < 20; ++t) {
            // Unique across the level: ride 3, trick 4 has seed 64.
            const int seed = r * 20 + t;
            TrickStat trick;
            // Every fifth trick fails. As 20 is a multiple of 5, each ride has the same pattern of
            // 16 successes and 4 failures, with never more than four successes in a row.
            trick.Result = seed % 5 == 4 ? TrickResults::Failed : TrickResults::Success;
            trick.Elements.push_back(MakeAir(seed));
            trick.Elements.push_back(seed % 2 == 0 ? MakeSlide(seed) : MakeAir(seed + 1));
            trick.Elements.push_back(seed % 3 == 0 ? std::unique_ptr<TrickElement>(std::make_unique<SwitchElement>())
                                                   : MakeAir(seed + 2));
            // Moved, so the three elements change owner instead of being copied; trick is not used
            // again.
            ride.Tricks.push_back(std::move(trick));
        }
        for (int c = 0; c < 10; ++c)
            ride.Coins.push_back(CoinStat{static_cast<CoinType>(c % 3), 10});
        // Above the 60 seconds that the score condition allows, so that condition fails whatever
        // the score is.
        ride.TimeSec = 90.0f;
    }
    return rides;
}

// The limits lie just out of reach of MakeLevelRides: 25 successes where a ride has 16, a run of 8
// where the longest is 4, no failures where there are 4. Changing the generator can make one of
// them true, which BM_Task_Eval reports as an error.
const std::array<std::string, 10> c_conditions = {
    "trickssuccess --> count >= 25",
    "trickssuccess(elements(type=Air, trick=Spin, turns>=8)) --> count >= 1",
    "coins(cointype=Apple) --> count >= 30",
    "score --> sum >= 1000000 AND timesec --> sum <= 60",
    "$sequence(8, trickssuccess) --> count >= 8",
    "tricks(elements(type=Sliding, sliding=SlideTail)), tricks(elements(type=Air, grabs(Crail))) --> count >= 10",
    "trickssuccess(elements(type=Air, grabs.$unique(3))) --> count >= 1",
    "trickssuccess(score >= 5000) --> count >= 1",
    "tricks(result=Success, elements(type=Air, trick=BackFlip, turns>=3)) --> count >= 10",
    "tricksfailed --> count = 0 AND trickssuccess --> count >= 20",
};

// Checks its own premise before timing: a condition that holds could end the walk early and
// flatter the figure. The error names the condition, and the return leaves before the timed loop.
void BM_Task_Eval(benchmark::State& state)
{
    const std::deque<RideStat> rides = MakeLevelRides();
    for (const std::string& condition : c_conditions) {
        if (Game::Level::Processor::Process(condition, rides)) {
            state.SkipWithError(("holds on some ride, so not every ride is walked: " + condition).c_str());
            return;
        }
    }
    for (auto _ : state) {
        // One iteration evaluates the whole set, so the reported time is for ten conditions
        // together, not for one.
        for (const std::string& condition : c_conditions)
            benchmark::DoNotOptimize(Game::Level::Processor::Process(condition, rides));
    }
    state.SetLabel("10 conditions x 100 rides x 20 tricks x 3 elements");
}
BENCHMARK(BM_Task_Eval)->Unit(benchmark::kMillisecond);

// One very long ride: 300,000 tricks of 3 elements (a profile of about 24 MB).
// Run searches walk the whole ride: successes come in runs of four, so no run
// of eight is ever found. Searching used to look every trick up in the
// candidate list, which took about 12 s here.
RideStat MakeLongRide()
{
    constexpr int c_tricks = 300000;
    RideStat ride;
    for (int t = 0; t < c_tricks; ++t) {
        TrickStat trick;
        // Tricks 0 to 3 succeed and 4 fails, then the pattern repeats, giving 240,000 successes in
        // runs of four.
        trick.Result = t % 5 == 4 ? TrickResults::Failed : TrickResults::Success;
        trick.Elements.push_back(MakeAir(t));
        // Slides occur at even t only, so two neighbouring tricks never both contain one. The
        // $sequence(2, ...) search for slides relies on this to find nothing.
        trick.Elements.push_back(t % 2 == 0 ? MakeSlide(t) : MakeAir(t + 1));
        trick.Elements.push_back(t % 3 == 0 ? std::unique_ptr<TrickElement>(std::make_unique<SwitchElement>())
                                            : MakeAir(t + 2));
        ride.Tricks.push_back(std::move(trick));
    }
    ride.TimeSec = 90.0f;
    return ride;
}

// Each must stay false on the ride from MakeLongRide, or the search could stop before the end.
const std::array<std::string, 3> c_longRideConditions = {
    "$sequence(8, trickssuccess) --> count >= 8",
    "$sequence(2, tricks(elements(type=Sliding, sliding=SlideTail))) --> count >= 2",
    "tricks(elements(type=Sliding, sliding=SlideTail)), tricks(elements(type=Air, grabs(Crail))) --> count >= 10",
};

void BM_Task_LongRide(benchmark::State& state)
{
    // Process takes a deque of rides, so the single long ride is wrapped in one.
    std::deque<RideStat> rides;
    rides.push_back(MakeLongRide());
    for (const std::string& condition : c_longRideConditions) {
        // Run once per condition outside the timed loop, as in BM_Task_Eval.
        if (Game::Level::Processor::Process(condition, rides)) {
            state.SkipWithError(("holds, so the ride is not walked to its end: " + condition).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& condition : c_longRideConditions)
            benchmark::DoNotOptimize(Game::Level::Processor::Process(condition, rides));
    }
    state.SetLabel("3 run searches over one ride of 300,000 tricks x 3 elements");
}
BENCHMARK(BM_Task_LongRide)->Unit(benchmark::kMillisecond);

} // namespace
