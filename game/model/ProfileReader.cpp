// The reading half of ProfileSerializer: fills a freshly constructed model
// from the document, member by member. Missing members keep their
// construction values, unknown and computed ones are skipped. A null where
// the document should have an object or a list also keeps the construction
// value: the record must never be absent, since every part of the game
// reaches into it without checking.
#include "engine/data/JsonPull.h"
#include "engine/data/TextEncoding.h"
#include "game/model/ProfileReading.h"
#include "game/model/ProfileSerializer.h"

#include <vector>

namespace Game::Model {

namespace {

using Tricks::GrabTypes;
using Tricks::RailSlidingTypes;
using Tricks::TrickResults;
using Tricks::TrickTypes;

// Walks the document once, front to back, and writes straight into the model it is given. Each
// method handles one kind of value and must consume exactly that value, or the next NextMember
// would start in the wrong place. A fault leaves as a ProfileReadError and the half-filled model
// is dropped with it. The pull reader and the zone are held by reference, so both must outlive
// this object.
class Reader {
public:
    Reader(JsonPull& json, const LocalZone& zone) : _json(json), _zone(zone) {}

    // Members may come in any order, because each name is compared afresh, and a member that is
    // absent leaves its field alone. BeginObject stands outside InMember, so a fault at the root
    // itself carries an empty path.
    void Profile(PlayerModel& p)
    {
        _json.BeginObject();
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "Name") {
                // InMember gets the name again as a literal because it takes a const char*, which
                // a string_view does not convert to. The literal ends up in error paths, so it
                // must stay equal to the name tested above it.
                InMember("Name", [&] { OptionalString(p.Name); });
            } else if (name == "Xp") {
                InMember("Xp", [&] { p.Xp = _json.ReadInt(); });
            } else if (name == "Settings") {
                InMember("Settings", [&] { Settings(p.Settings); });
            } else if (name == "Stats") {
                InMember("Stats", [&] { Stats(p.Stats); });
            } else if (name == "Skills") {
                InMember("Skills", [&] { Skills(p.Skills); });
            } else if (name == "AssetsOwned") {
                InMember("AssetsOwned", [&] { EnumList(p.AssetsOwned); });
            } else if (name == "AssetsDressed") {
                InMember("AssetsDressed", [&] { EnumList(p.AssetsDressed); });
            } else if (name == "DailyRewardsStart") {
                InMember("DailyRewardsStart", [&] {
                    // Null has to be tried first, since Date() expects text; it stands for the
                    // absent date, when no cycle has begun.
                    if (_json.TryNull()) {
                        p.DailyRewardsStart.reset();
                    } else {
                        p.DailyRewardsStart = Date();
                    }
                });
            } else if (name == "DailyOpened") {
                InMember("DailyOpened", [&] { p.DailyOpened = _json.ReadInt(); });
            } else if (name == "DailyRewarded") {
                InMember("DailyRewarded", [&] { DateList(p.DailyRewarded); });
            } else if (name == "DailyRewardNotifications") {
                InMember("DailyRewardNotifications", [&] { EnumList(p.DailyRewardNotifications); });
            } else if (name == "ComeBackNotification") {
                InMember("ComeBackNotification", [&] { p.ComeBackNotification = _json.ReadInt(); });
            } else if (name == "ScoreMultiplier") {
                InMember("ScoreMultiplier", [&] { p.ScoreMultiplier = _json.ReadFloat(); });
            } else {
                // Consumes the value of a computed or unknown member; without it the next
                // NextMember would meet that value where it expects a name.
                _json.Skip();
            }
        }
    }

private:
    // Reads the items of an array (or keeps `list` empty for null) with `item`.
    template <class List, class F>
    void Array(List& list, F&& item)
    {
        // ReadList clears the list first, so a repeated member would replace the earlier items,
        // not add to them. It also gives each item its "[index]" in the error path.
        ReadList(_json, list, std::forward<F>(item));
    }

    // Opens an object member, or returns false for null (construction value kept).
    bool OpenObject()
    {
        // TryNull consumes the null, so a caller that gets false must not read on. One that gets
        // true is inside the object and has to run NextMember until it returns false.
        if (_json.TryNull()) {
            return false;
        }
        _json.BeginObject();
        return true;
    }

    // Null and "" stay distinct: null leaves the text absent, "" gives a present but empty one.
    // The local value means `text` changes only after the string has been read.
    void OptionalString(std::optional<std::string>& text)
    {
        if (_json.TryNull()) {
            text.reset();
            return;
        }
        std::string value;
        _json.ReadString(value);
        text = std::move(value);
    }

    // Also serves plain number lists: for DailyRewardNotifications E is int and the cast changes
    // nothing. For AssetSubTypes the document holds the enumerator's number, so renumbering that
    // enum would change what stored profiles mean.
    template <class E>
    void EnumList(std::vector<E>& list)
    {
        Array(list, [&](std::vector<E>& items) { items.push_back(static_cast<E>(_json.ReadInt())); });
    }

    void StringList(std::vector<std::string>& list)
    {
        Array(list, [&](std::vector<std::string>& items) {
            // Added before it is looked at, so a null still takes its place: ["a", null] gives two
            // items, "a" and an empty text.
            std::string& text = items.emplace_back();
            // A null item is kept as empty text: nothing the game reads in
            // these lists can be absent, and one odd entry must not cost the profile.
            if (!_json.TryNull()) {
                _json.ReadString(text);
            }
        });
    }

    // The text goes through _scratch, which is shared by all dates so that a list of them can
    // reuse one string. Returning *value relies on FailType not returning; the message quotes the
    // text that did not parse.
    DateTime Date()
    {
        _json.ReadString(_scratch);
        std::optional<DateTime> value = DateTime::Parse(_scratch, _zone);
        if (!value) {
            _json.FailType("expected a date-time, found \"" + _scratch + "\"");
        }
        return *value;
    }

    void DateList(std::vector<DateTime>& list)
    {
        Array(list, [&](std::vector<DateTime>& items) { items.push_back(Date()); });
    }

    void Settings(Models::PlayerSettings& settings)
    {
        if (!OpenObject()) {
            // Makes no difference the first time, when the settings are still fresh. Were the
            // member to come twice, with VolumeMusic 0.5 and then as null, this would bring the
            // volume back to 0.
            settings = Models::PlayerSettings();
            return;
        }
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "VolumeMusic") {
                InMember("VolumeMusic", [&] { settings.VolumeMusic = _json.ReadFloat(); });
            } else if (name == "VolumeSfx") {
                InMember("VolumeSfx", [&] { settings.VolumeSfx = _json.ReadFloat(); });
            } else {
                _json.Skip();
            }
        }
    }

    void Skills(PlayerSkills& skills)
    {
        if (!OpenObject()) {
            skills = PlayerSkills();
            return;
        }
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "AccelerationBooster") {
                InMember("AccelerationBooster", [&] { skills.SetAccelerationBooster(_json.ReadInt()); });
            } else if (name == "JumpBooster") {
                InMember("JumpBooster", [&] { skills.SetJumpBooster(_json.ReadInt()); });
            } else if (name == "AirBooster") {
                InMember("AirBooster", [&] { skills.SetAirBooster(_json.ReadInt()); });
            } else if (name == "Balance") {
                InMember("Balance", [&] { skills.SetBalance(_json.ReadInt()); });
            } else {
                _json.Skip();
            }
        }
    }

    void Stats(PlayerStat& stats)
    {
        if (!OpenObject()) {
            stats = PlayerStat();
            return;
        }
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "Levels") {
                InMember("Levels", [&] {
                    // The new level is in the deque before it is filled, so Level writes in place
                    // and nothing has to be copied or moved afterwards.
                    Array(stats.Levels, [&](std::deque<LevelStat>& levels) { Level(levels.emplace_back()); });
                });
            } else {
                _json.Skip();
            }
        }
    }

    void Level(LevelStat& level)
    {
        // A list item has no null case here, unlike Settings, Skills and Stats: it goes to
        // BeginObject at once, without OpenObject.
        _json.BeginObject();
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "SceneName") {
                InMember("SceneName", [&] { OptionalString(level.SceneName); });
            } else if (name == "IsEnabled") {
                InMember("IsEnabled", [&] { level.IsEnabled = _json.ReadBool(); });
            } else if (name == "Rides") {
                InMember("Rides",
                         [&] { Array(level.Rides, [&](std::deque<RideStat>& rides) { Ride(rides.emplace_back()); }); });
            } else if (name == "TasksDone") {
                InMember("TasksDone", [&] { StringList(level.TasksDone); });
            } else if (name == "Letters") {
                InMember("Letters", [&] { StringList(level.Letters); });
            } else if (name == "Progress") {
                InMember("Progress", [&] { level.Progress = _json.ReadInt(); });
            } else if (name == "IsStoryViewed") {
                InMember("IsStoryViewed", [&] { level.IsStoryViewed = _json.ReadBool(); });
            } else {
                _json.Skip();
            }
        }
    }

    void Ride(RideStat& ride)
    {
        _json.BeginObject();
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "Tricks") {
                InMember("Tricks", [&] {
                    Array(ride.Tricks, [&](std::vector<TrickStat>& tricks) {
                        // True only for the first item, as ReadList has just cleared the list. The
                        // reserve therefore runs once per ride, and a ride without tricks reserves
                        // nothing.
                        if (tricks.empty()) {
                            tricks.reserve(8); // skips the first regrowths of a typical ride
                        }
                        Trick(tricks.emplace_back());
                    });
                });
            } else if (name == "Coins") {
                InMember("Coins",
                         [&] { Array(ride.Coins, [&](std::vector<CoinStat>& coins) { Coin(coins.emplace_back()); }); });
            } else if (name == "TimeSec") {
                InMember("TimeSec", [&] { ride.TimeSec = _json.ReadFloat(); });
            } else if (name == "IsCompleted") {
                InMember("IsCompleted", [&] { ride.IsCompleted = _json.ReadBool(); });
            } else {
                _json.Skip();
            }
        }
    }

    void Coin(CoinStat& coin)
    {
        _json.BeginObject();
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "Type") {
                InMember("Type", [&] { coin.Type = static_cast<CoinType>(_json.ReadInt()); });
            } else if (name == "Score") {
                InMember("Score", [&] { coin.Score = _json.ReadInt(); });
            } else {
                _json.Skip();
            }
        }
    }

    // The deepest object read here, so its errors gather the longest paths. A fault in the second
    // trick of a ride starts as "Result", becomes "[1].Result" and "Tricks[1].Result", and arrives
    // as "Stats.Levels[0].Rides[2].Tricks[1].Result".
    void Trick(TrickStat& trick)
    {
        _json.BeginObject();
        std::string_view name;
        while (_json.NextMember(name)) {
            if (name == "Result") {
                InMember("Result", [&] { trick.Result = static_cast<TrickResults>(_json.ReadInt()); });
            } else if (name == "ScoreMultiplyForStyle") {
                InMember("ScoreMultiplyForStyle", [&] { trick.ScoreMultiplyForStyle = _json.ReadFloat(); });
            } else if (name == "aElements") {
                InMember("aElements", [&] {
                    Array(trick.Elements, [&](std::vector<std::unique_ptr<TrickElement>>& elements) {
                        if (elements.empty()) {
                            elements.reserve(4); // most tricks have one to four elements
                        }
                        // Elements are of different types, so the converter chooses the type and
                        // hands over ownership in a unique_ptr. It runs before push_back, so a
                        // fault in an element adds nothing to the list.
                        elements.push_back(TrickElementJsonConverter::Read(_json));
                    });
                });
            } else {
                _json.Skip();
            }
        }
    }

    JsonPull& _json;
    const LocalZone& _zone;
    std::string _scratch;
};

} // namespace

// Has three results that ProfileStore treats differently: a profile is used, none counts as Empty,
// and a ProfileReadError counts as Fault.
std::optional<PlayerModel> ProfileSerializer::Read(std::string_view bytes, const LocalZone& zone)
{
    // Declared before json so that it outlives it: `text` may be a view into this string when the
    // bytes had to be converted.
    std::string converted;
    // The pull reader repairs ill-formed UTF-8 in the strings it reads; a
    // whole pass over the text for it first would cost a tenth of the load.
    const std::optional<std::string_view> text = Engine::Data::DecodeByByteOrderMark(bytes, converted, false);
    if (!text) {
        throw ProfileReadError(ProfileReadError::Kinds::Malformed, "the text does not match its byte-order mark");
    }
    ProfilePull json(*text);
    if (json.AtEnd()) {
        return std::nullopt;
    }
    if (json.TryNull()) {
        // Keeps "null" apart from "null 5": the first is an empty document, the second a malformed
        // one.
        if (!json.AtEnd()) {
            json.FailSyntax("text after the document");
        }
        return std::nullopt;
    }
    std::optional<PlayerModel> profile(std::in_place);
    Reader(json, zone).Profile(*profile);
    // Without this check an object followed by leftovers, as in "{} {}", would load as if it were
    // the whole document.
    if (!json.AtEnd()) {
        json.FailSyntax("text after the document");
    }
    return profile;
}

} // namespace Game::Model
