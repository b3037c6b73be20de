// The writing half of ProfileSerializer. Member order and the computed
// members are the stored format; see ProfileSerializer.h.
#include "game/model/FloatText.h"
#include "game/model/ProfileSerializer.h"
#include "game/model/ScoreMath.h"
#include "game/model/TextOut.h"

#include <cstring>

#include <vector>

namespace Game::Model {

namespace {

using Tricks::TrickResults;

// Emits the profile as compact JSON in a single walk. Stats, Level and Ride write their lists
// first and return the score gathered on the way, because the computed members follow the lists in
// the format. The float, date and title scratch members are reused between calls, so one instance
// can serve only one document at a time.
class Writer {
public:
    explicit Writer(TextOut& out) : _out(out) {}

    void Profile(const PlayerModel& p)
    {
        _out.Literal("{\"Name\":");
        OptionalString(p.Name);
        _out.Literal(",\"Xp\":");
        _out.Int(p.Xp);
        _out.Literal(",\"Settings\":{\"VolumeMusic\":");
        Float(p.Settings.VolumeMusic);
        _out.Literal(",\"VolumeSfx\":");
        Float(p.Settings.VolumeSfx);
        _out.Literal("},\"Stats\":");
        // Stats writes its whole object at the current position, so the call must stay between
        // these two literals. Its result is kept until ScoreTotal, near the end.
        const int scoreTotal = Stats(p.Stats);
        _out.Literal(",\"Skills\":{\"AccelerationBooster\":");
        _out.Int(p.Skills.AccelerationBooster());
        _out.Literal(",\"JumpBooster\":");
        _out.Int(p.Skills.JumpBooster());
        _out.Literal(",\"AirBooster\":");
        _out.Int(p.Skills.AirBooster());
        _out.Literal(",\"Balance\":");
        _out.Int(p.Skills.Balance());
        _out.Literal("},\"AssetsOwned\":");
        IntList(p.AssetsOwned);
        _out.Literal(",\"AssetsDressed\":");
        IntList(p.AssetsDressed);
        _out.Literal(",\"DailyRewardsStart\":");
        if (p.DailyRewardsStart) {
            Date(*p.DailyRewardsStart);
        } else {
            _out.Literal("null");
        }
        _out.Literal(",\"DailyOpened\":");
        _out.Int(p.DailyOpened);
        _out.Literal(",\"DailyRewarded\":[");
        for (std::size_t i = 0; i < p.DailyRewarded.size(); ++i) {
            Comma(i);
            Date(p.DailyRewarded[i]);
        }
        _out.Literal("],\"DailyRewardNotifications\":");
        IntList(p.DailyRewardNotifications);
        _out.Literal(",\"ComeBackNotification\":");
        _out.Int(p.ComeBackNotification);
        _out.Literal(",\"ScoreMultiplier\":");
        Float(p.ScoreMultiplier);
        _out.Literal(",\"ScoreTotal\":");
        _out.Int(scoreTotal);
        _out.Char('}');
    }

private:
    // Called before each item with its index: a list of three gets two commas, an empty one none.
    void Comma(std::size_t index)
    {
        if (index > 0) {
            _out.Char(',');
        }
    }

    void OptionalString(const std::optional<std::string>& text)
    {
        if (text) {
            _out.String(*text);
        } else {
            _out.Literal("null");
        }
    }

    // Floats repeat (every trick of a ride carries the same outfit
    // multiplier), and their text costs three conversions: remember the last.
    void Float(float value)
    {
        // Comparing bits rather than values keeps 0.0 and -0.0 apart and lets a repeated NaN hit
        // the cache. The length test is needed because _lastFloat starts as 0.0f: without it a
        // first value of 0 would match and write no text.
        if (std::memcmp(&value, &_lastFloat, sizeof value) != 0 || _lastFloatLength == 0) {
            _lastFloat = value;
            // WriteFloat returns the end of its text, so the difference is the length; no
            // terminator is relied on.
            _lastFloatLength = static_cast<std::size_t>(WriteFloat(_lastFloatText, value) - _lastFloatText);
        }
        _out.Raw(std::string_view(_lastFloatText, _lastFloatLength));
    }

    void Bool(bool value)
    {
        if (value) {
            _out.Literal("true");
        } else {
            _out.Literal("false");
        }
    }

    void Date(const DateTime& value)
    {
        // AppendTo adds to the string, so the previous date must go first. Clearing usually keeps
        // the capacity for the next date.
        _date.clear();
        value.AppendTo(_date);
        _out.Char('"');
        // Written without escaping, which relies on the date text holding no quote, backslash or
        // control character.
        _out.Raw(_date);
        _out.Char('"');
    }

    template <class T>
    void IntList(const std::vector<T>& items)
    {
        _out.Char('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            Comma(i);
            // The cast lets one template write plain integers and enum lists such as an air
            // element's Grabs, which are stored as numbers.
            _out.Int(static_cast<std::int64_t>(items[i]));
        }
        _out.Char(']');
    }

    void StringList(const std::vector<std::string>& items)
    {
        _out.Char('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            Comma(i);
            _out.String(items[i]);
        }
        _out.Char(']');
    }

    // Returns the computed Score so the caller writes it without a second pass.
    int Stats(const PlayerStat& stats)
    {
        int score = 0;
        int tasksDone = 0;
        _out.Literal("{\"Levels\":[");
        for (std::size_t i = 0; i < stats.Levels.size(); ++i) {
            Comma(i);
            // Level writes the level and returns its score. The clamp applies at each addition, so
            // once the int limit is reached a later negative score counts down from the limit, not
            // from the true sum.
            score = AddSaturated(score, Level(stats.Levels[i]));
            // Counts list entries, so a task listed twice counts twice.
            tasksDone += static_cast<int>(stats.Levels[i].TasksDone.size());
        }
        _out.Literal("],\"Score\":");
        _out.Int(score);
        _out.Literal(",\"TasksDone\":");
        _out.Int(tasksDone);
        _out.Char('}');
        return score;
    }

    // Writes one level and returns the sum of its rides' scores. IsEnabled has no influence on
    // that sum: a disabled level still adds to the totals.
    int Level(const LevelStat& level)
    {
        _out.Literal("{\"SceneName\":");
        OptionalString(level.SceneName);
        _out.Literal(",\"IsEnabled\":");
        Bool(level.IsEnabled);
        _out.Literal(",\"Rides\":[");
        int score = 0;
        for (std::size_t i = 0; i < level.Rides.size(); ++i) {
            Comma(i);
            score = AddSaturated(score, Ride(level.Rides[i]));
        }
        _out.Literal("],\"TasksDone\":");
        StringList(level.TasksDone);
        _out.Literal(",\"Letters\":");
        StringList(level.Letters);
        _out.Literal(",\"Progress\":");
        _out.Int(level.Progress);
        _out.Literal(",\"IsStoryViewed\":");
        Bool(level.IsStoryViewed);
        _out.Literal(",\"Score\":");
        _out.Int(score);
        _out.Char('}');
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
        // The best title is remembered as an offset and length, not a pointer, because the output
        // buffer can move whenever it grows.
        std::size_t bestTitleStart = 0, bestTitleLength = 0;

        _out.Literal("{\"Tricks\":[");
        for (std::size_t i = 0; i < ride.Tricks.size(); ++i) {
            Comma(i);
            const TrickStat& trick = ride.Tricks[i];
            std::size_t titleStart = 0, titleLength = 0;
            const int score = Trick(trick, titleStart, titleLength);
            // A trick with both an air and a sliding element counts under both headings, so the
            // four counters can add up to more than TotalTricks.
            const bool air = trick.HasElement(TrickElementType::Air);
            const bool rail = trick.HasElement(TrickElementType::Sliding);
            if (trick.Result == TrickResults::Success) {
                successAir += air;
                successRail += rail;
                trickScoreSum = AddSaturated(trickScoreSum, score);
                // The null test lets the first successful trick win even with a score of 0 or
                // less. The strict comparison keeps the earlier of equals: with successful scores
                // 50, 80, 80 the second trick is chosen. This must agree with RideStat::BestTrick.
                if (best == nullptr || score > bestScore) {
                    best = &trick;
                    bestScore = score;
                    bestTitleStart = titleStart;
                    bestTitleLength = titleLength;
                }
            } else if (trick.Result == TrickResults::Failed) {
                // Failed tricks are only counted; their points reach neither the score nor the
                // choice of the best trick.
                failedAir += air;
                failedRail += rail;
            }
        }
        int coinsSum = 0;
        _out.Literal("],\"Coins\":[");
        for (std::size_t i = 0; i < ride.Coins.size(); ++i) {
            Comma(i);
            _out.Literal("{\"Type\":");
            _out.Int(static_cast<int>(ride.Coins[i].Type));
            _out.Literal(",\"Score\":");
            _out.Int(ride.Coins[i].Score);
            _out.Char('}');
            coinsSum = AddSaturated(coinsSum, ride.Coins[i].Score);
        }
        _out.Literal("],\"TimeSec\":");
        Float(ride.TimeSec);
        _out.Literal(",\"IsCompleted\":");
        Bool(ride.IsCompleted);
        _out.Literal(",\"TotalTricks\":");
        _out.Int(static_cast<std::int64_t>(ride.Tricks.size()));
        _out.Literal(",\"SuccessAirTricks\":");
        _out.Int(successAir);
        _out.Literal(",\"FailedAirTricks\":");
        _out.Int(failedAir);
        _out.Literal(",\"SuccessRailTricks\":");
        _out.Int(successRail);
        _out.Literal(",\"FailedRailsTricks\":");
        _out.Int(failedRail);
        _out.Literal(",\"BestTrick\":");
        std::string bestTitle;
        if (best != nullptr) {
            // The title is already escaped in the output; copy it out before
            // writing the repeat, which may grow the buffer.
            bestTitle.assign(_out.Slice(bestTitleStart, bestTitleLength));
            std::size_t ignoredStart = 0, ignoredLength = 0;
            // Writes the whole trick a second time as the value of BestTrick. The call also
            // rebuilds _trickTitle; the new offsets are dropped since bestTitle already holds the
            // text.
            Trick(*best, ignoredStart, ignoredLength);
        } else {
            _out.Literal("null");
        }
        _out.Literal(",\"BestTrickScore\":");
        _out.Int(bestScore);
        _out.Literal(",\"BestTrickTitle\":");
        if (best != nullptr) {
            // bestTitle already carries its quotes and escapes, so it goes out raw; String would
            // escape it twice.
            _out.Raw(bestTitle);
        } else {
            // Without a successful trick the title is an empty JSON string, while BestTrick itself
            // is null.
            _out.Literal("\"\"");
        }
        _out.Literal(",\"CoinsCount\":");
        _out.Int(static_cast<std::int64_t>(ride.Coins.size()));
        _out.Literal(",\"CoinsSum\":");
        _out.Int(coinsSum);
        _out.Literal(",\"Score\":");
        // Successful tricks plus coins, as in RideStat::Score: tricks worth 300 and coins worth 40
        // give 340, whatever the failed tricks scored.
        const int score = AddSaturated(trickScoreSum, coinsSum);
        _out.Int(score);
        _out.Char('}');
        return score;
    }

    // Writes the trick; returns its score and where its escaped title (quotes
    // included) sits in the output.
    int Trick(const TrickStat& trick, std::size_t& titleStart, std::size_t& titleLength)
    {
        _out.Literal("{\"Result\":");
        _out.Int(static_cast<int>(trick.Result));
        _out.Literal(",\"ScoreMultiplyForStyle\":");
        Float(trick.ScoreMultiplyForStyle);
        _out.Literal(",\"aElements\":[");
        // Element appends to this string, so it must start empty for each trick.
        _trickTitle.clear();
        int score = 0;
        for (std::size_t i = 0; i < trick.Elements.size(); ++i) {
            Comma(i);
            if (i > 0) {
                // The separator goes in before Element notes where its own title starts, which
                // keeps it out of the element's title. Titles "A" and "B" give "A to B" for the
                // trick.
                _trickTitle += " to ";
            }
            // Entries are dereferenced unchecked, so the list must hold no null pointers.
            const TrickElement& element = *trick.Elements[i];
            Element(element);
            // Each product is truncated before it is added: with a multiplier of 1.5, two elements
            // of 5 points give 7 + 7 = 14, not 15. Multiplying the sum instead would change stored
            // scores.
            score = AddSaturated(score, TruncateToInt(trick.ScoreMultiplyForStyle * static_cast<float>(element.Score)));
        }
        _out.Literal("],\"Title\":");
        // Size counts from the start of the target string, the same base Slice uses, so the offset
        // stays right when the target already held text.
        titleStart = _out.Size();
        _out.String(_trickTitle);
        titleLength = _out.Size() - titleStart;
        _out.Literal(",\"Score\":");
        _out.Int(score);
        _out.Char('}');
        return score;
    }

    // Writes the members of the element's kind, then those shared by all kinds. It also extends
    // _trickTitle, so elements must be written in trick order and once per pass.
    void Element(const TrickElement& element)
    {
        const TrickElementType type = element.Type();
        _out.Char('{');
        if (type == TrickElementType::Air) {
            // The cast is unchecked and relies on Type() matching the real class, here and in the
            // sliding branch.
            const auto& air = static_cast<const AirElement&>(element);
            _out.Literal("\"Trick\":");
            _out.Int(static_cast<int>(air.Trick));
            _out.Literal(",\"Turns\":");
            _out.Int(air.Turns);
            _out.Literal(",\"Grabs\":");
            IntList(air.Grabs);
            _out.Char(',');
        } else if (type == TrickElementType::Sliding) {
            const auto& sliding = static_cast<const SlidingElement&>(element);
            _out.Literal("\"Sliding\":");
            _out.Int(static_cast<int>(sliding.Sliding));
            _out.Literal(",\"IsFromFace\":");
            Bool(sliding.IsFromFace);
            _out.Char(',');
        }
        // The branches above end with their own comma, so an element of another kind starts
        // directly with Score.
        _out.Literal("\"Score\":");
        _out.Int(element.Score);
        _out.Literal(",\"Place\":");
        OptionalString(element.Place);
        _out.Literal(",\"Type\":");
        _out.Int(static_cast<int>(type));
        _out.Literal(",\"Title\":");
        // AppendTitle adds to the running trick title, and the element's own title is the tail
        // from here. After "A to " the start is 5, and appending "B" leaves "B" as the tail.
        const std::size_t titleStart = _trickTitle.size();
        element.AppendTitle(_trickTitle);
        _out.String(std::string_view(_trickTitle).substr(titleStart));
        _out.Char('}');
    }

    TextOut& _out;
    float _lastFloat = 0.0f;
    char _lastFloatText[c_maxFloatText];
    // 0 means that no float has been converted yet.
    std::size_t _lastFloatLength = 0;
    std::string _date;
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
            // One level with one ride of 10 coins and 4 tricks of 2 elements gives 1024 + 256 +
            // 512 + 240 + 4 * 368 = 3504 bytes. A guess that is too low costs a reallocation, not
            // correctness.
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
    // Must come before TextOut is built, since its constructor takes over the capacity present at
    // that moment. The document is appended, so the existing length is added.
    out.reserve(out.size() + EstimateSize(profile));
    TextOut text(out);
    Writer(text).Profile(profile);
    // Cuts off the unused padding; the destructor's second call then changes nothing. If writing
    // throws, the destructor still trims, and `out` keeps the partial document.
    text.Finish();
}

std::string ProfileSerializer::Write(const PlayerModel& profile)
{
    std::string out;
    WriteTo(profile, out);
    return out;
}

} // namespace Game::Model
