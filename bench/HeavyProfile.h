/*
 * Builds a large player profile and its serialized text as input for benchmarks. The bulk of the
 * data comes from loop indices and constants, not random numbers, so runs stay comparable. The
 * profile is built on the first request and kept for the life of the program; the text is written
 * once from that same kept profile, so asking for the text first builds both.
 */
#pragma once
// The stress-case profile of the profile and data benchmarks: 20 levels x
// 100 rides x 20 tricks of 3 elements, about ten times a heavy real
// player's, and its document text (about 18 MB).
#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include <memory>
#include <string>

namespace Bench {

using namespace Game::Model;
using Game::Tricks::GrabTypes;
using Game::Tricks::RailSlidingTypes;
using Game::Tricks::TrickResults;
using Game::Tricks::TrickTypes;

inline PlayerModel HeavyProfile()
{
    PlayerModel profile = NewProfile();
    profile.ScoreMultiplier = 1.35f;
    for (int l = 0; l < 20; ++l) {
        // Level names count from 1: l = 0 asks for "Level_1" and l = 19 for "Level_20".
        LevelStat& level = *profile.Stats.Level("Level_" + std::to_string(l + 1));
        level.IsEnabled = true;
        level.Progress = 75;
        level.TasksDone = {"task_1", "task_2", "task_3"};
        level.Letters = {"G", "L", "A", "C", "E"};
        for (int r = 0; r < 100; ++r) {
            RideStat& ride = level.Rides.emplace_back();
            ride.TimeSec = static_cast<float>(60 + r % 50);
            for (int c = 0; c < 10; ++c) {
                // The remainder is taken before the multiplication, so type and amount move
                // together: c = 5 gives type 2 and 10 + 2 * 15 = 40.
                ride.Coins.push_back({static_cast<CoinType>(c % 3), 10 + c % 3 * 15});
            }
            for (int t = 0; t < 20; ++t) {
                TrickStat& trick = ride.Tricks.emplace_back();
                // The tricks at t = 3, 7, 11, 15 and 19 fail, 5 of the 20 in each ride.
                trick.Result = t % 4 == 3 ? TrickResults::Failed : TrickResults::Success;
                trick.ScoreMultiplyForStyle = 1.35f;
                auto spin = std::make_unique<AirElement>();
                spin->Trick = TrickTypes::Spin;
                spin->Turns = 1 + t % 4;
                spin->Grabs = {static_cast<GrabTypes>(t % 10)};
                // Follows the turns set above: t = 6 gives 3 turns and a score of 80.
                spin->Score = 10 * spin->Turns + 50;
                spin->Place = "Kicker_" + std::to_string(t % 5);
                trick.Elements.push_back(std::move(spin));
                auto slide = std::make_unique<SlidingElement>();
                // Runs through the values 1 to 5; 0 is left out.
                slide->Sliding = static_cast<RailSlidingTypes>(1 + t % 5);
                slide->IsFromFace = t % 2 == 0;
                slide->Score = 200;
                slide->Place = "Rail_" + std::to_string(t % 3);
                trick.Elements.push_back(std::move(slide));
                auto flip = std::make_unique<AirElement>();
                flip->Trick = t % 2 == 0 ? TrickTypes::BackFlip : TrickTypes::FrontFlip;
                flip->Turns = 1 + t % 3;
                flip->Score = 100 * flip->Turns;
                trick.Elements.push_back(std::move(flip));
            }
        }
    }
    return profile;
}

inline const PlayerModel& Heavy()
{
    static const PlayerModel profile = HeavyProfile();
    return profile;
}

inline const std::string& HeavyText()
{
    static const std::string text = ProfileSerializer::Write(Heavy());
    return text;
}

} // namespace Bench
