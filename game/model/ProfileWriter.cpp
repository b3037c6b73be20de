// The writing half of ProfileSerializer. Member order and the computed
// members are the stored format; see ProfileSerializer.h.
#include "game/model/FloatText.h"
#include "game/model/JsonText.h"
#include "game/model/ProfileSerializer.h"

#include <vector>

namespace Game::Data {

namespace {

using Tricks::TrickResults;

class Writer {
public:
    explicit Writer(std::string& out)
        : _out(out)
    {
    }

    void Profile(const PlayerModel& p)
    {
        _out += "{\"Name\":";
        OptionalString(p.Name);
        _out += ",\"Xp\":";
        AppendInt(_out, p.Xp);
        _out += ",\"Settings\":{\"VolumeMusic\":";
        AppendFloat(_out, p.Settings.VolumeMusic);
        _out += ",\"VolumeSfx\":";
        AppendFloat(_out, p.Settings.VolumeSfx);
        _out += "},\"Stats\":";
        const int scoreTotal = Stats(p.Stats);
        _out += ",\"Skills\":{\"AccelerationBooster\":";
        AppendInt(_out, p.Skills.AccelerationBooster());
        _out += ",\"JumpBooster\":";
        AppendInt(_out, p.Skills.JumpBooster());
        _out += ",\"AirBooster\":";
        AppendInt(_out, p.Skills.AirBooster());
        _out += ",\"Balance\":";
        AppendInt(_out, p.Skills.Balance());
        _out += "},\"AssetsOwned\":";
        IntList(p.AssetsOwned);
        _out += ",\"AssetsDressed\":";
        IntList(p.AssetsDressed);
        _out += ",\"DailyRewardsStart\":";
        if (p.DailyRewardsStart) {
            Date(*p.DailyRewardsStart);
        } else {
            _out += "null";
        }
        _out += ",\"DailyOpened\":";
        AppendInt(_out, p.DailyOpened);
        _out += ",\"DailyRewarded\":[";
        for (std::size_t i = 0; i < p.DailyRewarded.size(); ++i) {
            Comma(i);
            Date(p.DailyRewarded[i]);
        }
        _out += "],\"DailyRewardNotifications\":";
        IntList(p.DailyRewardNotifications);
        _out += ",\"ComeBackNotification\":";
        AppendInt(_out, p.ComeBackNotification);
        _out += ",\"ScoreMultiplier\":";
        AppendFloat(_out, p.ScoreMultiplier);
        _out += ",\"ScoreTotal\":";
        AppendInt(_out, scoreTotal);
        _out += '}';
    }

private:
    void Comma(std::size_t index)
    {
        if (index > 0) {
            _out += ',';
        }
    }

    void OptionalString(const std::optional<std::string>& text)
    {
        if (text) {
            AppendJsonString(_out, *text);
        } else {
            _out += "null";
        }
    }

    void Bool(bool value) { _out += value ? "true" : "false"; }

    void Date(const DateTime& value)
    {
        _out += '"';
        value.AppendTo(_out);
        _out += '"';
    }

    template <class T>
    void IntList(const std::vector<T>& items)
    {
        _out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            Comma(i);
            AppendInt(_out, static_cast<std::int64_t>(items[i]));
        }
        _out += ']';
    }

    void StringList(const std::vector<std::string>& items)
    {
        _out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            Comma(i);
            AppendJsonString(_out, items[i]);
        }
        _out += ']';
    }

    // Returns the computed Score so the caller writes it without a second pass.
    int Stats(const PlayerStat& stats)
    {
        int score = 0;
        int tasksDone = 0;
        _out += "{\"Levels\":[";
        for (std::size_t i = 0; i < stats.Levels.size(); ++i) {
            Comma(i);
            score += Level(stats.Levels[i]);
            tasksDone += static_cast<int>(stats.Levels[i].TasksDone.size());
        }
        _out += "],\"Score\":";
        AppendInt(_out, score);
        _out += ",\"TasksDone\":";
        AppendInt(_out, tasksDone);
        _out += '}';
        return score;
    }

    int Level(const LevelStat& level)
    {
        _out += "{\"SceneName\":";
        OptionalString(level.SceneName);
        _out += ",\"IsEnabled\":";
        Bool(level.IsEnabled);
        _out += ",\"Rides\":[";
        int score = 0;
        for (std::size_t i = 0; i < level.Rides.size(); ++i) {
            Comma(i);
            score += Ride(level.Rides[i]);
        }
        _out += "],\"TasksDone\":";
        StringList(level.TasksDone);
        _out += ",\"Letters\":";
        StringList(level.Letters);
        _out += ",\"Progress\":";
        AppendInt(_out, level.Progress);
        _out += ",\"IsStoryViewed\":";
        Bool(level.IsStoryViewed);
        _out += ",\"Score\":";
        AppendInt(_out, score);
        _out += '}';
        return score;
    }

    // One pass gathers every computed member of the ride (RideStat's own
    // members give the same values; the save must not score each trick four times).
    int Ride(const RideStat& ride)
    {
        int successAir = 0, failedAir = 0, successRail = 0, failedRail = 0;
        int trickScoreSum = 0;
        const TrickStat* best = nullptr;
        int bestScore = 0;
        std::size_t bestTitleStart = 0, bestTitleLength = 0;

        _out += "{\"Tricks\":[";
        for (std::size_t i = 0; i < ride.Tricks.size(); ++i) {
            Comma(i);
            const TrickStat& trick = ride.Tricks[i];
            std::size_t titleStart = 0, titleLength = 0;
            const int score = Trick(trick, titleStart, titleLength);
            const bool air = trick.HasElement(TrickElementType::Air);
            const bool rail = trick.HasElement(TrickElementType::Sliding);
            if (trick.Result == TrickResults::Success) {
                successAir += air;
                successRail += rail;
                trickScoreSum += score;
                if (best == nullptr || score > bestScore) {
                    best = &trick;
                    bestScore = score;
                    bestTitleStart = titleStart;
                    bestTitleLength = titleLength;
                }
            } else if (trick.Result == TrickResults::Failed) {
                failedAir += air;
                failedRail += rail;
            }
        }
        int coinsSum = 0;
        _out += "],\"Coins\":[";
        for (std::size_t i = 0; i < ride.Coins.size(); ++i) {
            Comma(i);
            _out += "{\"Type\":";
            AppendInt(_out, static_cast<int>(ride.Coins[i].Type));
            _out += ",\"Score\":";
            AppendInt(_out, ride.Coins[i].Score);
            _out += '}';
            coinsSum += ride.Coins[i].Score;
        }
        _out += "],\"TimeSec\":";
        AppendFloat(_out, ride.TimeSec);
        _out += ",\"IsCompleted\":";
        Bool(ride.IsCompleted);
        _out += ",\"TotalTricks\":";
        AppendInt(_out, static_cast<std::int64_t>(ride.Tricks.size()));
        _out += ",\"SuccessAirTricks\":";
        AppendInt(_out, successAir);
        _out += ",\"FailedAirTricks\":";
        AppendInt(_out, failedAir);
        _out += ",\"SuccessRailTricks\":";
        AppendInt(_out, successRail);
        _out += ",\"FailedRailsTricks\":";
        AppendInt(_out, failedRail);
        _out += ",\"BestTrick\":";
        std::string bestTitle;
        if (best != nullptr) {
            // The title is already escaped in the output; copy it out before
            // writing the repeat, which may grow the buffer.
            bestTitle.assign(_out, bestTitleStart, bestTitleLength);
            std::size_t ignoredStart = 0, ignoredLength = 0;
            Trick(*best, ignoredStart, ignoredLength);
        } else {
            _out += "null";
        }
        _out += ",\"BestTrickScore\":";
        AppendInt(_out, bestScore);
        _out += ",\"BestTrickTitle\":";
        if (best != nullptr) {
            _out += bestTitle;
        } else {
            _out += "\"\"";
        }
        _out += ",\"CoinsCount\":";
        AppendInt(_out, static_cast<std::int64_t>(ride.Coins.size()));
        _out += ",\"CoinsSum\":";
        AppendInt(_out, coinsSum);
        _out += ",\"Score\":";
        const int score = trickScoreSum + coinsSum;
        AppendInt(_out, score);
        _out += '}';
        return score;
    }

    // Writes the trick; returns its score and where its escaped title (quotes
    // included) sits in the output.
    int Trick(const TrickStat& trick, std::size_t& titleStart, std::size_t& titleLength)
    {
        _out += "{\"Result\":";
        AppendInt(_out, static_cast<int>(trick.Result));
        _out += ",\"ScoreMultiplyForStyle\":";
        AppendFloat(_out, trick.ScoreMultiplyForStyle);
        _out += ",\"aElements\":[";
        _trickTitle.clear();
        int score = 0;
        for (std::size_t i = 0; i < trick.Elements.size(); ++i) {
            Comma(i);
            if (i > 0) {
                _trickTitle += " to ";
            }
            const TrickElement& element = *trick.Elements[i];
            Element(element);
            score += static_cast<int>(trick.ScoreMultiplyForStyle * static_cast<float>(element.Score));
        }
        _out += "],\"Title\":";
        titleStart = _out.size();
        AppendJsonString(_out, _trickTitle);
        titleLength = _out.size() - titleStart;
        _out += ",\"Score\":";
        AppendInt(_out, score);
        _out += '}';
        return score;
    }

    void Element(const TrickElement& element)
    {
        const TrickElementType type = element.Type();
        _out += '{';
        if (type == TrickElementType::Air) {
            const auto& air = static_cast<const AirElement&>(element);
            _out += "\"Trick\":";
            AppendInt(_out, static_cast<int>(air.Trick));
            _out += ",\"Turns\":";
            AppendInt(_out, air.Turns);
            _out += ",\"Grabs\":";
            IntList(air.Grabs);
            _out += ',';
        } else if (type == TrickElementType::Sliding) {
            const auto& sliding = static_cast<const SlidingElement&>(element);
            _out += "\"Sliding\":";
            AppendInt(_out, static_cast<int>(sliding.Sliding));
            _out += ",\"IsFromFace\":";
            Bool(sliding.IsFromFace);
            _out += ',';
        }
        _out += "\"Score\":";
        AppendInt(_out, element.Score);
        _out += ",\"Place\":";
        OptionalString(element.Place);
        _out += ",\"Type\":";
        AppendInt(_out, static_cast<int>(type));
        _out += ",\"Title\":";
        const std::size_t titleStart = _trickTitle.size();
        element.AppendTitle(_trickTitle);
        AppendJsonString(_out, std::string_view(_trickTitle).substr(titleStart));
        _out += '}';
    }

    std::string& _out;
    std::string _trickTitle; // reused: the element titles joined as they are written
};

// A cheap upper-range guess of the document size, so the one buffer is
// allocated once for a typical profile.
std::size_t EstimateSize(const PlayerModel& profile)
{
    std::size_t size = 1024;
    for (const auto& level : profile.Stats.Levels) {
        size += 256;
        for (const auto& ride : level.Rides) {
            size += 512 + ride.Coins.size() * 24;
            for (const auto& trick : ride.Tricks) {
                size += 128 + trick.Elements.size() * 120;
            }
        }
    }
    return size;
}

} // namespace

void ProfileSerializer::WriteTo(const PlayerModel& profile, std::string& out)
{
    out.reserve(out.size() + EstimateSize(profile));
    Writer(out).Profile(profile);
}

std::string ProfileSerializer::Write(const PlayerModel& profile)
{
    std::string out;
    WriteTo(profile, out);
    return out;
}

} // namespace Game::Data
