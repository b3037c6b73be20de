/*
 * Computes a ride's counts, best trick and score from its Tricks and Coins on every call, with
 * nothing cached. The count and selection members share two filters on result and element kind,
 * while the best-trick members all go through BestTrick. Writer::Ride gathers the same values in
 * its own pass, so a rule changed here must be changed there too.
 */
#include "game/model/RideStat.h"

#include "game/model/ScoreMath.h"

namespace Game::Model {

using Tricks::TrickResults;

namespace {

int CountTricks(const std::vector<TrickStat>& tricks, TrickResults result, TrickElementType type)
{
    int count = 0;
    for (const auto& trick : tricks) {
        // A trick holding both kinds passes for either one, so air and rail counts can overlap.
        if (trick.Result == result && trick.HasElement(type)) {
            ++count;
        }
    }
    return count;
}

std::vector<const TrickStat*> SelectTricks(const std::vector<TrickStat>& tricks, TrickResults result,
                                           TrickElementType type)
{
    std::vector<const TrickStat*> selected;
    for (const auto& trick : tricks) {
        if (trick.Result == result && trick.HasElement(type)) {
            // The pointers refer into the ride's own vector and dangle once Tricks reallocates or
            // the ride is destroyed.
            selected.push_back(&trick);
        }
    }
    return selected;
}

} // namespace

int RideStat::TotalTricks() const { return static_cast<int>(Tricks.size()); }

int RideStat::SuccessAirTricks() const { return CountTricks(Tricks, TrickResults::Success, TrickElementType::Air); }

int RideStat::FailedAirTricks() const { return CountTricks(Tricks, TrickResults::Failed, TrickElementType::Air); }

int RideStat::SuccessRailTricks() const
{
    return CountTricks(Tricks, TrickResults::Success, TrickElementType::Sliding);
}

int RideStat::FailedRailsTricks() const { return CountTricks(Tricks, TrickResults::Failed, TrickElementType::Sliding); }

std::vector<const TrickStat*> RideStat::TricksSuccess(TrickElementType type) const
{
    return SelectTricks(Tricks, TrickResults::Success, type);
}

std::vector<const TrickStat*> RideStat::TricksFailed(TrickElementType type) const
{
    return SelectTricks(Tricks, TrickResults::Failed, type);
}

const TrickStat* RideStat::BestTrick() const
{
    const TrickStat* best = nullptr;
    int bestScore = 0;
    for (const auto& trick : Tricks) {
        if (trick.Result != TrickResults::Success) {
            continue;
        }
        const int score = trick.Score();
        // Strictly greater keeps the first of equal tricks.
        if (best == nullptr || score > bestScore) {
            best = &trick;
            bestScore = score;
        }
    }
    return best;
}

int RideStat::BestTrickScore() const
{
    const TrickStat* best = BestTrick();
    // A result of 0 can also be the score of a real best trick; only BestTrick tells the two
    // apart.
    return best != nullptr ? best->Score() : 0;
}

std::string RideStat::BestTrickTitle() const
{
    const TrickStat* best = BestTrick();
    return best != nullptr ? best->Title() : std::string();
}

int RideStat::CoinsCount() const { return static_cast<int>(Coins.size()); }

int RideStat::CoinsSum() const
{
    int sum = 0;
    for (const auto& coin : Coins) {
        sum = AddSaturated(sum, coin.Score);
    }
    return sum;
}

int RideStat::Score() const
{
    int score = 0;
    for (const auto& trick : Tricks) {
        if (trick.Result == TrickResults::Success) {
            score = AddSaturated(score, trick.Score());
        }
    }
    // Tricks and coins are summed and clamped separately before they are joined, the same order
    // the writer uses.
    return AddSaturated(score, CoinsSum());
}

} // namespace Game::Model
