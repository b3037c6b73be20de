// The small utilities, one test each.
#include "tests/game/model/TempFolder.h"

#include "game/services/utils/ColorUtils.h"
#include "game/services/utils/CryptoUtils.h"
#include "game/services/utils/FileStorageUtils.h"
#include "game/services/utils/JsonHelper.h"
#include "game/services/utils/MathUtils.h"
#include "game/services/utils/NetUtils.h"
#include "game/services/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <future>

namespace Game::Services::Utils {
namespace {

// 3725 s is 1 h 2 min 5 s. The short form drops the hour and gives "02:05", the long one keeps it.
// Negative input counts as zero here, and hours neither wrap at 24 nor stop at two digits: 360000
// / 3600 = 100.
TEST(TimeUtils, DurationsAsText)
{
    EXPECT_EQ(TimeUtils::SecondsToDurationTime(65, true), "01:05");
    EXPECT_EQ(TimeUtils::SecondsToDurationTime(3725, true), "02:05");
    EXPECT_EQ(TimeUtils::SecondsToDurationTime(-5, true), "00:00");
    EXPECT_EQ(TimeUtils::SecondsToDurationTime(3725, false), "01:02:05");
    EXPECT_EQ(TimeUtils::SecondsToDurationTime(360000, false), "100:00:00");
    // Unlike the forms above, this one keeps a negative duration and puts the sign on each part.
    EXPECT_EQ(TimeUtils::SecondsDurationToFormatTotalHourMinSec(-3725), "-01:-02:-05");
    EXPECT_EQ(TimeUtils::SecondsToTimeString(3725), "01:02:05");
    EXPECT_EQ(TimeUtils::SecondsToTimeString(0), "00:00:00");
    EXPECT_EQ(TimeUtils::GetHhMmSsString(100, 5, 0), "100:05:00");
    // The sign is turned round: a zone 90 minutes ahead of UTC gives -90.
    EXPECT_EQ(TimeUtils::TimeZoneOffsetMinutes(Model::FixedZone(std::chrono::minutes(90))), -90);
    // Local time 25 h at an offset of 60 minutes is 24 h in UTC, and the timestamp counts the UTC
    // seconds.
    const Model::DateTime date(Model::LocalTime(std::chrono::hours(25)), std::chrono::minutes(60));
    EXPECT_EQ(TimeUtils::GetTimestamp(date), 24 * 3600);
}

TEST(MathUtils, AnglesPercentsCurveAndUniqueDraws)
{
    // A full turn is added first, -400 + 360 = -40, and only then is the angle held to the range.
    // In the same way 370 becomes 10.
    EXPECT_EQ(MathUtils::ClampAngle(-400, -90, 90), -40);
    EXPECT_EQ(MathUtils::ClampAngle(370, 0, 360), 10);
    // A total of zero gives 0 percent instead of a division by zero.
    EXPECT_EQ(MathUtils::GetPercent(0, 0), 0);
    EXPECT_EQ(MathUtils::GetPercent(5, 0), 0);
    EXPECT_EQ(MathUtils::GetPercent(1, 4), 25);
    EXPECT_FLOAT_EQ(MathUtils::AddPercent(200, 10), 220);
    EXPECT_FLOAT_EQ(MathUtils::SubstractPercent(200, 10), 180);
    // A step of 0.25 gives the points at 0, 0.25, 0.5, 0.75 and 1, both ends included. The middle
    // one weighs the three control points 1/4, 1/2, 1/4: x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    const auto points = MathUtils::GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 0.25f);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_FLOAT_EQ(points[2].x, 1.0f);
    EXPECT_FLOAT_EQ(points[2].y, 1.0f);
    // A step of zero would never reach the end of the curve, so it is refused.
    EXPECT_THROW(MathUtils::GetBezierQuadraticPoints(0, 0, 1, 1, 2, 2, 0), std::invalid_argument);
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        // The upper bound is not drawn: from 3 to 5 leaves 3 and 4, and with 3 excluded only 4
        // remains.
        const int value = MathUtils::GetUniqRandomNumber(3, 5, 3, random);
        EXPECT_EQ(value, 4);
    }
    // Here the only candidate is the excluded one, so the call throws instead of drawing for ever.
    EXPECT_THROW(MathUtils::GetUniqRandomNumber(3, 4, 3, random), std::invalid_argument);
    EXPECT_THROW(MathUtils::GetUniqRandomNumber(1.0f, 1.0f, 1.0f, random), std::invalid_argument);
}

TEST(ColorUtils, HexTextAndPackedValues)
{
    // Six digits mean an opaque colour. With eight, the alpha comes last, 80 hex being 128.
    EXPECT_EQ(ColorUtils::ConvertHexToColor("#FF8000"), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(ColorUtils::ConvertHexToColor("0xFF800080"), (Color32{255, 128, 0, 128}));
    EXPECT_THROW(ColorUtils::ConvertHexToColor("#FF80"), std::invalid_argument);
    EXPECT_THROW(ColorUtils::ConvertHexToColor("#GG8000"), std::invalid_argument);
    // The packed number holds its alpha in the top byte, unlike the text form, where it is last.
    EXPECT_EQ(ColorUtils::ConvertUintToColor(0x11223344u), (Color32{0x22, 0x33, 0x44, 0x11}));
    std::mt19937 random(3);
    const ColorF color =
        ColorUtils::GetRandomColor(ColorF{0.2f, 0.5f, 0.5f, 0.0f}, ColorF{0.4f, 0.5f, 0.9f, 0.0f}, random);
    // Each channel is drawn between its own two bounds, so equal bounds fix the value. Alpha is
    // not drawn: it is 1 although both bounds say 0.
    EXPECT_GE(color.r, 0.2f);
    EXPECT_LE(color.r, 0.4f);
    EXPECT_EQ(color.g, 0.5f);
    EXPECT_EQ(color.a, 1.0f);
}

TEST(NetUtils, QueryStringAndUnreachableCheck)
{
    // Keys and values are escaped byte by byte in UTF-8: a space becomes %20, not a plus, and é
    // becomes two escapes.
    EXPECT_EQ(NetUtils::BuildRequestQueryUri({{"a b", "1&2"}, {"c", "é"}}, "http://x/y"),
              "http://x/y?a%20b=1%262&c=%C3%A9");
    // Without an address the query stands alone with its question mark; without pairs the address
    // comes back untouched.
    EXPECT_EQ(NetUtils::BuildRequestQueryUri({{"k", "v"}}, std::nullopt), "?k=v");
    EXPECT_EQ(NetUtils::BuildRequestQueryUri({}, "http://x"), "http://x");

    std::promise<bool> raised;
    const auto id = NetUtils::AddOnInternetExist([&](bool reachable) { raised.set_value(reachable); });
    std::promise<bool> called;
    // A file address is refused outright: only http and https are fetched.
    NetUtils::CheckInternetAvailable([&](bool reachable) { called.set_value(reachable); }, "file:///etc/hostname");
    // Waiting on both futures keeps the promises alive until the callbacks have used them,
    // whichever thread they run on. A promise takes one value only, so a second call would throw.
    EXPECT_FALSE(called.get_future().get());
    EXPECT_FALSE(raised.get_future().get());
    // The listener holds a reference to a local promise, so it must be removed before the test
    // returns.
    NetUtils::RemoveOnInternetExist(id);
}

TEST(FileStorageUtils, PersistentFilesStayInsideTheFolder)
{
    Model::Testing::TempFolder folder;
    std::string lines;
    const Model::LogSink log = [&](Model::LogSeverity, std::string_view line) { lines += std::string(line) + "\n"; };
    FileStorageUtils::SaveFileToPersistent(folder.Path(), "cache", "a.txt", "Привет");
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent(folder.Path(), "cache", "a.txt", false), "Привет");
    // With the flag set the file is deleted and nothing is returned, not even the text it held.
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent(folder.Path(), "cache", "a.txt", true), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / "cache/a.txt"));
    // Both ways out of the folder are refused: climbing up with dots and, below, an absolute path,
    // which would replace the folder when std::filesystem joins the two.
    EXPECT_THROW(FileStorageUtils::SaveFileToPersistent(folder.Path(), "../elsewhere", "a.txt", "x"),
                 std::invalid_argument);
    EXPECT_THROW(FileStorageUtils::DeleteFileInCache(folder.Path(), "/etc/hostname", log), std::invalid_argument);

    FileStorageUtils::SaveTextFile(folder / "bom.txt", "text");
    EXPECT_EQ(FileStorageUtils::LoadTextFile(folder / "bom.txt"), "text");
    // Three bytes of UTF-8 byte order mark and four of text. Loading takes the mark off again.
    EXPECT_EQ(std::filesystem::file_size(folder / "bom.txt"), 7u);

    FileStorageUtils::DeleteFileInCache(folder.Path(), "missing.txt", log);
    EXPECT_NE(lines.find("No file: "), std::string::npos);
    // A missing folder is reported and then created, so the directory check below holds.
    FileStorageUtils::DeleteFilesInFolder(folder.Path(), "new", false, log);
    EXPECT_NE(lines.find("new Not exist!"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new"));
    FileStorageUtils::DeleteAllPersistent(folder.Path(), log);
    // The root folder itself survives; only its contents go, including the folder just created.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(CryptoUtils, HashAndRoundTripWithFreshVectors)
{
    EXPECT_EQ(CryptoUtils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const auto first = CryptoUtils::Encrypt("Птица на доске", "setting-password");
    const auto second = CryptoUtils::Encrypt("Птица на доске", "setting-password");
    // Each call draws a new IV, so equal texts under one password still differ once encrypted. The
    // IV therefore has to be kept with the text.
    EXPECT_NE(first.IV, second.IV);
    EXPECT_NE(first.EncryptedText, second.EncryptedText);
    EXPECT_EQ(CryptoUtils::Decrypt(first, "setting-password"), "Птица на доске");
    EXPECT_EQ(CryptoUtils::Decrypt(second.EncryptedText, second.IV, "setting-password"), "Птица на доске");
    // A longer password is cut at 32 bytes, as the key rule says.
    const auto longKey = CryptoUtils::Encrypt("x", std::string(32, 'k') + "ignored");
    EXPECT_EQ(CryptoUtils::Decrypt(longKey, std::string(32, 'k')), "x");
    // A wrong password never gives the text back. Mostly the padding check
    // refuses it, but about one time in 256 the garbage happens to end in
    // valid padding and comes back as garbage: a single try cannot promise a
    // throw, which made this check fail now and then with fresh vectors.
    int refused = 0;
    for (int i = 0; i < 64; ++i) {
        const auto sealed = CryptoUtils::Encrypt("Птица на доске", "setting-password");
        try {
            EXPECT_NE(CryptoUtils::Decrypt(sealed, "wrong"), "Птица на доске");
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // At about one miss in 256, 64 tries should lose a quarter of one on average. Allowing 8 keeps
    // chance from failing the test.
    EXPECT_GE(refused, 56) << "the padding check should refuse nearly every wrong password";
    // Text that cannot be decoded ends in the same exception type as a refused password.
    EXPECT_THROW(CryptoUtils::Decrypt("@@@@", first.IV, "setting-password"), std::runtime_error);
}

// The two functions after it must stay in this namespace, where nlohmann::json finds them by
// argument-dependent lookup.
struct Item {
    int Id = 0;
    std::string Name;
};
void to_json(nlohmann::json& json, const Item& item) { json = {{"Id", item.Id}, {"Name", item.Name}}; }
void from_json(const nlohmann::json& json, Item& item)
{
    // at() throws on a missing key, so an incomplete item is an error and not a silent default.
    json.at("Id").get_to(item.Id);
    json.at("Name").get_to(item.Name);
}

TEST(JsonHelper, ItemsWrapperRoundTrip)
{
    const std::vector<Item> items{{1, "a"}, {2, "b"}};
    const std::string text = JsonHelper::ToJsonArray(items);
    // The list is wrapped in an object under "Items". The exact text relies on nlohmann::json
    // sorting keys by name, which puts Id before Name.
    EXPECT_EQ(text, R"({"Items":[{"Id":1,"Name":"a"},{"Id":2,"Name":"b"}]})");
    const std::vector<Item> back = JsonHelper::FromJsonArray<Item>(JsonHelper::ToJsonArray(items, true));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Name, "b");
}

} // namespace
} // namespace Game::Services::Utils
