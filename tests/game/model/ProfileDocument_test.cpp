// The text of profile.json: the document of a new profile byte for byte,
// round trips, and the reading rules.
#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Game::Model {
namespace {

using Tricks::GrabTypes;
using Tricks::RailSlidingTypes;
using Tricks::TrickResults;
using Tricks::TrickTypes;

// The comparison is exact, so member order, the absence of spaces and the form of floats such as
// 1.0 are all part of the stored format. Computed members like ScoreTotal are written too, and the
// six starting items are both owned and dressed.
constexpr const char* c_newProfile =
    R"({"Name":"Guest","Xp":10000,"Settings":{"VolumeMusic":0.176,"VolumeSfx":1.0},)"
    R"("Stats":{"Levels":[],"Score":0,"TasksDone":0},)"
    R"("Skills":{"AccelerationBooster":10,"JumpBooster":10,"AirBooster":10,"Balance":10},)"
    R"("AssetsOwned":[10,20,30,40,50,60],"AssetsDressed":[10,20,30,40,50,60],)"
    R"("DailyRewardsStart":null,"DailyOpened":0,"DailyRewarded":[],"DailyRewardNotifications":[],)"
    R"("ComeBackNotification":0,"ScoreMultiplier":1.0,"ScoreTotal":0})";

// A fixed zone keeps the results independent of the time zone of the machine that runs the tests.
const LocalZone c_plusOne = FixedZone(std::chrono::minutes(60));

// The fatal ASSERT macros cannot be used in a function that returns a value, so an absent profile
// is recorded as a failure and a default model lets the caller go on. A ProfileReadError is not
// caught here and ends the test.
PlayerModel ReadOrFail(std::string_view text)
{
    std::optional<PlayerModel> profile = ProfileSerializer::Read(text, c_plusOne);
    if (!profile) {
        ADD_FAILURE() << "no profile";
        return PlayerModel();
    }
    return std::move(*profile);
}

// A ride with one of every element kind, coins and odd strings.
PlayerModel RichProfile()
{
    PlayerModel profile = NewProfile();
    // The name mixes two-byte UTF-8 characters with a quote, a backslash and a newline, which the
    // writer must escape.
    profile.Name = "Пти \"bird\"\\\n";
    profile.ComeBackNotification = 42;
    profile.ScoreMultiplier = 1.35f;
    // 1234500 ticks are 0.1234500 s, so the stored text must end in .12345 before the offset.
    profile.DailyRewardsStart = DateTime(LocalTime(date::local_days(date::year(2026) / 12 / 24).time_since_epoch() +
                                                   std::chrono::hours(9) + Ticks(1234500)),
                                         std::chrono::minutes(60));
    profile.DailyRewarded.push_back(
        DateTime(LocalTime(date::local_days(date::year(2026) / 12 / 24).time_since_epoch()), std::chrono::minutes(60)));
    profile.DailyRewardNotifications = {7, 8};
    // A new profile has an empty level list, so this call has to add the entry that later appears
    // with SceneName Level_1.
    LevelStat& level = *profile.Stats.Level("Level_1");
    level.IsEnabled = true;
    level.TasksDone = {"t1", "t2"};
    level.Letters = {"G", "L"};
    level.Progress = 50;
    RideStat& ride = level.Rides.emplace_back();
    ride.TimeSec = 83.0f;
    TrickStat& trick = ride.Tricks.emplace_back();
    trick.Result = TrickResults::Success;
    trick.ScoreMultiplyForStyle = 1.5f;
    auto air = std::make_unique<AirElement>();
    air->Trick = TrickTypes::BackFlip;
    air->Turns = 2;
    // Two grabs are given, but the expected title names only the first, Melon.
    air->Grabs = {GrabTypes::Melon, GrabTypes::Mute};
    air->Score = 250;
    air->Place = "Kicker";
    // Ownership passes to the trick here, so air must not be used afterwards.
    trick.Elements.push_back(std::move(air));
    auto slide = std::make_unique<SlidingElement>();
    slide->Sliding = RailSlidingTypes::SlideNoise;
    slide->IsFromFace = true;
    slide->Score = 200;
    slide->Place = "Rail_1";
    trick.Elements.push_back(std::move(slide));
    auto sw = std::make_unique<SwitchElement>();
    sw->Score = 10;
    trick.Elements.push_back(std::move(sw));
    // Work on the first trick is finished before the second is appended, so no reference to it has
    // to survive the growth of the list.
    TrickStat& failed = ride.Tricks.emplace_back();
    failed.Result = TrickResults::Failed;
    auto spin = std::make_unique<AirElement>();
    spin->Trick = TrickTypes::Spin;
    // Three turns of a spin are titled 540, 180 degrees for each turn, while two turns of a flip
    // become Double.
    spin->Turns = 3;
    spin->Score = 30;
    failed.Elements.push_back(std::move(spin));
    ride.Coins.push_back({CoinType::Pumpkin, 25});
    return profile;
}

TEST(ProfileDocument, NewProfileIsTheFixedText) { EXPECT_EQ(ProfileSerializer::Write(NewProfile()), c_newProfile); }

TEST(ProfileDocument, NewProfileTextReadsAndWritesBackTheSame)
{
    EXPECT_EQ(ProfileSerializer::Write(ReadOrFail(c_newProfile)), c_newProfile);
}

TEST(ProfileDocument, RideWritesComputedMembersInPlace)
{
    const std::string text = ProfileSerializer::Write(RichProfile());
    // The trick's score is the sum of its elements times the style multiplier: (250 + 200 + 10) *
    // 1.5 = 690. Its title joins the element titles with "to".
    const std::string expectedTrick =
        R"({"Result":1,"ScoreMultiplyForStyle":1.5,"aElements":[)"
        R"({"Trick":4,"Turns":2,"Grabs":[1,2],"Score":250,"Place":"Kicker","Type":1,"Title":"Double BackFlip Melon"},)"
        R"({"Sliding":2,"IsFromFace":true,"Score":200,"Place":"Rail_1","Type":2,"Title":"FS Nose Slide"},)"
        R"({"Score":10,"Place":null,"Type":3,"Title":"SWITCH"}],)"
        R"("Title":"Double BackFlip Melon to FS Nose Slide to SWITCH","Score":690})";
    // BestTrick repeats the full trick object. The first trick counts once as an air trick and
    // once as a rail trick, so the counters add up to three for two tricks. The ride scores 690 +
    // 25 for the coin = 715; the failed trick's 30 is left out.
    const std::string expectedRide =
        R"({"Tricks":[)" + expectedTrick +
        R"(,{"Result":0,"ScoreMultiplyForStyle":1.0,"aElements":[)"
        R"({"Trick":1,"Turns":3,"Grabs":[],"Score":30,"Place":null,"Type":1,"Title":"540"}],"Title":"540","Score":30}],)"
        R"("Coins":[{"Type":1,"Score":25}],"TimeSec":83.0,"IsCompleted":false,"TotalTricks":2,)"
        R"("SuccessAirTricks":1,"FailedAirTricks":1,"SuccessRailTricks":1,"FailedRailsTricks":0,)"
        R"("BestTrick":)" +
        expectedTrick +
        R"(,"BestTrickScore":690,"BestTrickTitle":"Double BackFlip Melon to FS Nose Slide to SWITCH",)"
        R"("CoinsCount":1,"CoinsSum":25,"Score":715})";
    // Score appears again for the level and for all stats, and TasksDone changes from a list of
    // names in the level to a count of 2 in the stats.
    const std::string expectedStats =
        R"("Stats":{"Levels":[{"SceneName":"Level_1","IsEnabled":true,"Rides":[)" + expectedRide +
        R"(],"TasksDone":["t1","t2"],"Letters":["G","L"],"Progress":50,"IsStoryViewed":false,"Score":715}],)"
        R"("Score":715,"TasksDone":2})";
    // Searching for fragments leaves the rest of the document open, and the full text is printed
    // when a fragment is absent.
    EXPECT_NE(text.find(expectedStats), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"Name":"Пти \"bird\"\\\n",)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("DailyRewardsStart":"2026-12-24T09:00:00.12345+01:00","DailyOpened":0,)"
                        R"("DailyRewarded":["2026-12-24T00:00:00+01:00"],"DailyRewardNotifications":[7,8],)"
                        R"("ComeBackNotification":42,"ScoreMultiplier":1.35,"ScoreTotal":715})"),
              std::string::npos)
        << text;
}

TEST(ProfileDocument, RichProfileRoundTrips)
{
    const std::string text = ProfileSerializer::Write(RichProfile());
    EXPECT_TRUE(nlohmann::json::accept(text)); // plain JSON to any other reader
    // Texts are compared instead of models, so a member lost or altered in reading shows up when
    // the profile is written again.
    EXPECT_EQ(ProfileSerializer::Write(ReadOrFail(text)), text);
}

TEST(ProfileDocument, ComputedMembersThatDisagreeAreRecomputed)
{
    std::string text = ProfileSerializer::Write(RichProfile());
    std::string tampered = text;
    // The third edit sets BestTrick to null and moves the old object to an unknown name, which
    // keeps the braces balanced and the JSON valid. The fourth matches the failed trick and not
    // its element, because only the trick has Score directly after the title.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {R"("ScoreTotal":715)", R"("ScoreTotal":1)"},
        {R"("BestTrickScore":690)", R"("BestTrickScore":2)"},
        {R"("BestTrick":{)", R"("BestTrick":null,"Was":{)"},
        {R"("Title":"540","Score":30})", R"("Title":"nonsense","Score":-3})"},
    };
    for (const auto& [from, to] : edits) {
        const std::size_t at = tampered.find(from);
        // An edit that no longer finds its text must stop the test; otherwise it would pass
        // without having changed anything.
        ASSERT_NE(at, std::string::npos) << from;
        tampered.replace(at, from.size(), to);
    }
    // The result must equal the untouched text, so the stored values of computed members have no
    // influence on what is written next.
    EXPECT_EQ(ProfileSerializer::Write(ReadOrFail(tampered)), text);
}

TEST(ProfileDocument, ScoresBeyondThirtyTwoBitsSaturate)
{
    // Two elements of 2147483647 times 1e30 are far beyond 32 bits, so the trick is held at
    // 2147483647. The full coin score is then added to the ride, and a second level adds 9 to the
    // total; at each of these sums the result has to stay at the limit and not wrap to a negative
    // number.
    const std::string text = ProfileSerializer::Write(ReadOrFail(
        R"({"Stats":{"Levels":[{"SceneName":"L","Rides":[{"Tricks":[{"Result":1,"ScoreMultiplyForStyle":1e30,)"
        R"("aElements":[{"Type":3,"Score":2147483647},{"Type":3,"Score":2147483647}]}],)"
        R"("Coins":[{"Type":0,"Score":2147483647}]}]},{"SceneName":"M","Rides":[{"Coins":[{"Type":0,"Score":9}]}]}]}})"));
    EXPECT_NE(text.find(R"("Title":"SWITCH to SWITCH","Score":2147483647})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("CoinsSum":2147483647,"Score":2147483647})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ScoreTotal":2147483647})"), std::string::npos) << text;
}

TEST(ProfileDocument, EmptyAndNullDocumentsGiveNoProfile)
{
    // These texts hold no document at all, which is reported as an empty optional and not as an
    // error. A byte order mark alone counts as empty as well.
    for (const char* text : {"", "   \r\n\t", "null", " null ", "\xEF\xBB\xBF", "\xEF\xBB\xBFnull"}) {
        EXPECT_FALSE(ProfileSerializer::Read(text, c_plusOne).has_value()) << '"' << text << '"';
    }
}

TEST(ProfileDocument, MissingMembersKeepConstructionValues)
{
    const PlayerModel profile = ReadOrFail(R"({"Xp":5})");
    // Only Xp is given, so the other members show what a default model holds. These are not the
    // values of a new profile: the name is null instead of Guest, the skills are 0 instead of 10,
    // and only the score multiplier starts at 1.
    EXPECT_EQ(profile.Xp, 5);
    EXPECT_FALSE(profile.Name.has_value());
    EXPECT_EQ(profile.Skills.AccelerationBooster(), 0);
    EXPECT_EQ(profile.Skills.JumpBooster(), 0);
    EXPECT_EQ(profile.Skills.AirBooster(), 0);
    EXPECT_EQ(profile.Skills.Balance(), 0);
    EXPECT_EQ(profile.ScoreMultiplier, 1.0f);
    EXPECT_TRUE(profile.AssetsOwned.empty());
    // The writer puts out the full set of members, including those the input did not have.
    EXPECT_EQ(ProfileSerializer::Write(profile),
              R"({"Name":null,"Xp":5,"Settings":{"VolumeMusic":0.0,"VolumeSfx":0.0},)"
              R"("Stats":{"Levels":[],"Score":0,"TasksDone":0},)"
              R"("Skills":{"AccelerationBooster":0,"JumpBooster":0,"AirBooster":0,"Balance":0},)"
              R"("AssetsOwned":[],"AssetsDressed":[],"DailyRewardsStart":null,"DailyOpened":0,)"
              R"("DailyRewarded":[],"DailyRewardNotifications":[],"ComeBackNotification":0,)"
              R"("ScoreMultiplier":1.0,"ScoreTotal":0})");
}

TEST(ProfileDocument, UnknownMembersAreIgnored)
{
    // An unknown member is skipped together with its nested content, and Xp after it is still
    // read. The skipped part must nevertheless be well-formed, as the Future case in the error
    // table shows.
    const PlayerModel profile =
        ReadOrFail(R"({"Future":{"a":[1,{"b":null}],"c":"x"},"Xp":7,"Stats":{"Extra":true,"Levels":[]}})");
    EXPECT_EQ(profile.Xp, 7);
}

TEST(ProfileDocument, FloatsReadThroughDouble)
{
    // As a double, 1e-400 underflows to zero and -1e400 overflows to minus infinity, and the
    // profile reader accepts both, whereas the data-file reader refuses such an overflow. NaN has
    // to come as a string, and infinity is written back in the same quoted form.
    const PlayerModel profile = ReadOrFail(R"({"Settings":{"VolumeMusic":1e-400,"VolumeSfx":-1e400},)"
                                           R"("ScoreMultiplier":"NaN"})");
    EXPECT_EQ(profile.Settings.VolumeMusic, 0.0f);
    EXPECT_EQ(profile.Settings.VolumeSfx, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(profile.ScoreMultiplier));
    EXPECT_NE(ProfileSerializer::Write(profile).find(R"("VolumeSfx":"-Infinity"})"), std::string::npos);
}

TEST(ProfileDocument, NullObjectsAndListsKeepConstructionValues)
{
    // For objects and lists, null means the same as leaving the member out. A number such as Xp is
    // stricter: null there is an error of the wrong type.
    const PlayerModel profile = ReadOrFail(R"({"Settings":null,"Stats":null,"Skills":null,"AssetsOwned":null})");
    EXPECT_TRUE(profile.Stats.Levels.empty());
    EXPECT_TRUE(profile.AssetsOwned.empty());
    EXPECT_EQ(profile.Settings.VolumeMusic, 0.0f);
}

TEST(ProfileDocument, ByteOrderMarksSelectTheEncoding)
{
    const std::string utf8 = R"({"Name":"Птица","Xp":3})";
    // The same document in UTF-16 LE and BE, by hand for the few characters used.
    auto utf16 = [&](bool bigEndian) {
        // The characters used each fit in one UTF-16 unit, so no surrogate pairs are involved.
        std::u16string units = u"{\"Name\":\"Птица\",\"Xp\":3}";
        // The two marks hold the same bytes in opposite order, and that order tells the reader how
        // to join the bytes that follow.
        std::string bytes = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
        for (char16_t unit : units) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            // Bytes are appended one at a time because the high byte of an ASCII character is
            // zero, which would end a C string.
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    };
    for (const std::string& text : {"\xEF\xBB\xBF" + utf8, utf16(false), utf16(true)}) {
        const PlayerModel profile = ReadOrFail(text);
        EXPECT_EQ(profile.Name.value_or(""), "Птица");
        EXPECT_EQ(profile.Xp, 3);
    }
}

TEST(ProfileDocument, IllFormedUtf8ReadsAsReplacementCharacters)
{
    // Stored is placed between the quotes of the JSON name as it stands, and Read is the name
    // expected after decoding.
    struct Case {
        std::string Stored;
        std::string Read;
    };
    // The start of a valid sequence that breaks off becomes one replacement, so E2 82 gives one.
    // ED cannot be followed by A0, and C0 can start no sequence, so in those cases each byte is
    // replaced on its own: three and two.
    const Case cases[] = {
        {"a\xFF b", "a\uFFFD b"},               // a byte that is never UTF-8
        {"\xC3(", "\uFFFD("},                   // a lead byte without its continuation
        {"\xE2\x82", "\uFFFD"},                 // a sequence cut short is one replacement
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xC0\xAF", "\uFFFD\uFFFD"},           // an overlong form
        {"Пти\xE9ца", "Пти\uFFFDца"},           // Latin-1 inside UTF-8
        {"\\ud800x", "\uFFFDx"},                // an escaped lone surrogate
    };
    for (const Case& c : cases) {
        const PlayerModel profile = ReadOrFail("{\"Name\":\"" + c.Stored + "\",\"Xp\":3}");
        EXPECT_EQ(profile.Name.value_or(""), c.Read) << c.Stored;
        EXPECT_EQ(profile.Xp, 3);
        // The parser also checks UTF-8, so this proves that the bad bytes do not return to the
        // file.
        EXPECT_TRUE(nlohmann::json::accept(ProfileSerializer::Write(profile))) << c.Stored;
    }
}

// A profile damaged on disk is often zeros: the reason says so and where.
TEST(ProfileDocument, NulBytesAreReportedWithTheirOffset)
{
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal; as a plain C string each text would end
    // at its first NUL. The offsets to be reported are 0, 6 and 10, the last one inside a string
    // value.
    for (const std::string& text : {"\0\0\0\0"s, "{\"Xp\":\0}"s, "{\"Name\":\"a\0\"}"s}) {
        try {
            ProfileSerializer::Read(text, c_plusOne);
            // A non-fatal failure lets the loop go on to the remaining texts.
            ADD_FAILURE() << "read";
        } catch (const ProfileReadError& error) {
            EXPECT_EQ(error.Kind(), ProfileReadError::Kinds::Malformed);
            const std::size_t offset = text.find('\0');
            EXPECT_NE(error.Reason().find("NUL byte"), std::string::npos) << error.what();
            EXPECT_NE(error.Reason().find("byte offset " + std::to_string(offset)), std::string::npos) << error.what();
        }
    }
}

TEST(ProfileDocument, EscapesAndUnicodeInStringsRoundTrip)
{
    const PlayerModel profile = ReadOrFail(R"({"Name":"a\u0041\u00e9\ud83d\ude00\/\t\u0001"})");
    EXPECT_EQ(profile.Name.value_or(""), "aAé😀/\t\x01");
    EXPECT_NE(ProfileSerializer::Write(profile).find(R"("Name":"aAé😀/\t\u0001")"), std::string::npos);
    // Member names may be escaped too.
    EXPECT_EQ(ReadOrFail(R"({ "X\u0070" : 5 , "\u004eame":"n"})").Xp, 5);
}

// Path is empty when the error is not tied to a member, and otherwise leads from the root to the
// value at fault, with list positions in brackets.
struct BadDocument {
    const char* Text;
    ProfileReadError::Kinds Kind;
    const char* Path;
};

class ProfileDocumentErrors : public testing::TestWithParam<BadDocument> {};

// Reading throws instead of returning a partly filled profile. Kind and path are compared exactly,
// while the wording of the message is left open.
TEST_P(ProfileDocumentErrors, StopTheLoadWithKindAndPath)
{
    const BadDocument& bad = GetParam();
    try {
        ProfileSerializer::Read(bad.Text, c_plusOne);
        FAIL() << "read " << bad.Text;
    } catch (const ProfileReadError& error) {
        EXPECT_EQ(error.Kind(), bad.Kind) << error.what();
        EXPECT_EQ(error.Path(), bad.Path) << error.what();
    }
}

// Malformed stands for text that is not JSON, WrongType for sound JSON with a value that does not
// fit its member, so an array at the root and a date of "yesterday" are both WrongType. 4294967296
// is 2^32 and must be refused, not wrapped to 0. The unterminated string shows that a syntax error
// can carry a path too, here Name.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileDocumentErrors,
    testing::Values(
        BadDocument{"{", ProfileReadError::Kinds::Malformed, ""},
        BadDocument{R"({"Xp":1,})", ProfileReadError::Kinds::Malformed, ""},
        BadDocument{R"({"Xp":1} x)", ProfileReadError::Kinds::Malformed, ""},
        BadDocument{R"({"Xp":01})", ProfileReadError::Kinds::Malformed, ""},
        BadDocument{R"({"Future":[1 2]})", ProfileReadError::Kinds::Malformed, ""},
        BadDocument{R"({"Name":"a)", ProfileReadError::Kinds::Malformed, "Name"},
        BadDocument{"[]", ProfileReadError::Kinds::WrongType, ""},
        BadDocument{R"({"Xp":"10"})", ProfileReadError::Kinds::WrongType, "Xp"},
        BadDocument{R"({"Xp":1.5})", ProfileReadError::Kinds::WrongType, "Xp"},
        BadDocument{R"({"Xp":4294967296})", ProfileReadError::Kinds::WrongType, "Xp"},
        BadDocument{R"({"Xp":null})", ProfileReadError::Kinds::WrongType, "Xp"},
        BadDocument{R"({"DailyRewarded":["yesterday"]})", ProfileReadError::Kinds::WrongType, "DailyRewarded[0]"},
        BadDocument{R"({"Stats":{"Levels":[{"Rides":[{"Tricks":[{"Result":true}]}]}]}})",
                    ProfileReadError::Kinds::WrongType, "Stats.Levels[0].Rides[0].Tricks[0].Result"},
        BadDocument{R"({"Stats":{"Levels":[{"Rides":[{"Tricks":[{"aElements":[{"Type":1,"Grabs":[1,"x"]}]}]}]}]}})",
                    ProfileReadError::Kinds::WrongType, "Stats.Levels[0].Rides[0].Tricks[0].aElements[0].Grabs[1]"}));

} // namespace
} // namespace Game::Model
