/*
 * Builds a fixed ride in memory. MakeSampleRide loops over results, trick types, grabs and rail
 * slides, and the small helpers build one trick per combination, passing their first element to
 * TrickOf, which wraps it in a TrickStat.
 */
#include "SampleRide.h"

#include <memory>

namespace GlacemutTool {

using namespace Game::Model;
using Game::Tricks::GrabTypes;
using Game::Tricks::RailSlidingTypes;
using Game::Tricks::TrickResults;
using Game::Tricks::TrickTypes;

namespace {

// Takes ownership of the element and returns a trick holding just that one; a caller may append
// more, as SwitchTrick does.
TrickStat TrickOf(TrickResults result, std::unique_ptr<TrickElement> element)
{
    TrickStat stat;
    stat.Result = result;
    stat.Elements.push_back(std::move(element));
    return stat;
}

TrickStat AirTrick(TrickResults result, TrickTypes trick, int turns, std::vector<GrabTypes> grabs)
{
    auto air = std::make_unique<AirElement>();
    air->Trick = trick;
    air->Turns = turns;
    air->Grabs = std::move(grabs);
    air->Score = 100;
    air->Place = "Kicker";
    return TrickOf(result, std::move(air));
}

TrickStat SlideTrick(TrickResults result, RailSlidingTypes sliding)
{
    auto slide = std::make_unique<SlidingElement>();
    slide->Sliding = sliding;
    slide->Score = 200;
    slide->Place = "Rail";
    return TrickOf(result, std::move(slide));
}

TrickStat SwitchTrick(TrickResults result)
{
    // The switch follows a default air element, so this trick has two elements.
    TrickStat stat = TrickOf(result, std::make_unique<AirElement>());
    auto sw = std::make_unique<SwitchElement>();
    sw->Score = 10;
    stat.Elements.push_back(std::move(sw));
    return stat;
}

} // namespace

RideStat MakeSampleRide()
{
    const std::vector<GrabTypes> threeGrabs = {GrabTypes::Indy, GrabTypes::Melon, GrabTypes::Mute};
    RideStat ride;
    for (TrickResults result : {TrickResults::Success, TrickResults::Failed}) {
        for (TrickTypes trick : {TrickTypes::Spin, TrickTypes::FrontFlip, TrickTypes::BackFlip}) {
            // One two-turn trick carries three grabs at once; the loop after it adds one-turn
            // tricks with a single grab.
            ride.Tricks.push_back(AirTrick(result, trick, 2, threeGrabs));
            // Walks the enum by number with both ends included, so a grab valued outside Method to
            // Crail is not reached by this loop.
            for (int grab = static_cast<int>(GrabTypes::Method); grab <= static_cast<int>(GrabTypes::Crail); ++grab)
                ride.Tricks.push_back(AirTrick(result, trick, 1, {static_cast<GrabTypes>(grab)}));
        }
        // Same walk over the slides: one numbered after SlideTail would be left out until this
        // bound is moved.
        for (int slide = static_cast<int>(RailSlidingTypes::Slide5050);
             slide <= static_cast<int>(RailSlidingTypes::SlideTail); ++slide)
            ride.Tricks.push_back(SlideTrick(result, static_cast<RailSlidingTypes>(slide)));
        ride.Tricks.push_back(SwitchTrick(result));
    }
    for (CoinType type : {CoinType::Apple, CoinType::Pumpkin, CoinType::Cheese})
        ride.Coins.push_back(CoinStat{type, 10});
    ride.TimeSec = 60.0f;
    return ride;
}

} // namespace GlacemutTool
