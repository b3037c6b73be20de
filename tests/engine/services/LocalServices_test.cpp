/*
 * Checks that scheduled notifications and analytics events reach their files and can be read back.
 * Each test works in its own emptied folder, and a restart is played by building a second object
 * on the same file. The notification tests pass in a clock that reads the fixture's time, so a
 * test moves time on by changing that member instead of waiting. Captured log messages show what
 * the services reported along the way.
 */
#include "engine/core/Log.h"
#include "engine/core/data/FileSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Engine::Services {
namespace {

using namespace std::chrono_literals;
using Platform::WallClock::UtcTime;

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "services" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would be loaded as saved state, so the folder is emptied
        // before use.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }

    std::string File(const char* name) const { return (_folder / name).string(); }

    Core::LogCapture _log;
    std::filesystem::path _folder;
    // 30 December 2026, 09:00 UTC. The clock lambdas read this member at every call, so a change
    // reaches services already built.
    UtcTime _now = UtcTime(date::sys_days(date::year(2026) / 12 / 30).time_since_epoch() + 9h);
};

Notification Reminder(std::string title, UtcTime when)
{
    Notification n;
    n.Channel = "glacemut_come_back";
    n.Title = std::move(title);
    n.Text = "Little bird want to ride from slopes!";
    n.SmallIcon = "icon_0";
    n.LargeIcon = "icon_1";
    n.FireTime = when;
    return n;
}

TEST_F(LocalServicesTest, NotificationsKeepTheirScheduleAcrossRestartsAndShowWhenDue)
{
    // Declared outside the block because the id must outlive the first object and be compared
    // after the restart.
    int kept = 0;
    {
        LocalNotifications notifications(File("n.json"), [this] { return _now; });
        notifications.RegisterChannel({"glacemut_come_back", "Come back", "d", NotificationImportance::Default});
        // Registering the same id again replaces the channel: one remains, with the second
        // description.
        notifications.RegisterChannel({"glacemut_come_back", "Come back", "d2", NotificationImportance::High});
        const int dropped = notifications.Schedule(Reminder("soon", _now + 1h));
        kept = notifications.Schedule(Reminder("later", _now + 48h));
        EXPECT_NE(dropped, kept);
        notifications.Cancel(dropped);
        notifications.Cancel(12345); // unknown: ignored
        ASSERT_EQ(notifications.Channels().size(), 1u);
        EXPECT_EQ(notifications.Channels()[0].Description, "d2");
    }
    // "later" was set 48 hours ahead, so one hour is left and nothing is due yet.
    _now += 47h;
    LocalNotifications restarted(File("n.json"), [this] { return _now; });
    ASSERT_EQ(restarted.Scheduled().size(), 1u);
    EXPECT_EQ(restarted.Scheduled()[0].Id, kept);
    EXPECT_EQ(restarted.Scheduled()[0].Content.FireTime, UtcTime(_now + 1h));
    EXPECT_TRUE(restarted.ShowDue().empty());

    _now += 1h; // exactly due
    // Showing moves the entry from the scheduled list to the displayed one, so it can't be shown
    // twice.
    const std::vector<ScheduledNotification> shown = restarted.ShowDue();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Content.Title, "later");
    EXPECT_TRUE(restarted.Scheduled().empty());
    EXPECT_EQ(restarted.Displayed().size(), 1u);
    EXPECT_TRUE(_log.Contains("(notifications) shown"));
    // A new id never repeats one given before the restart.
    EXPECT_GT(restarted.Schedule(Reminder("next", _now + 1h)), kept);
    restarted.ClearDisplayed();
    // A third object on the same file proves that the clearing was saved and not just done in
    // memory.
    EXPECT_TRUE(LocalNotifications(File("n.json")).Displayed().empty());
}

TEST_F(LocalServicesTest, AnUnreadableScheduleIsMovedAsideAndStartsEmpty)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // constructor reads it. The JSON itself parses; it is the scheduled entry that lacks its
    // fields.
    std::ofstream(File("n.json")) << "{\"nextId\": 3, \"channels\": [], \"scheduled\": [{\"id\": 1}]}";
    LocalNotifications notifications(File("n.json"), [this] { return _now; });
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(File("n.json.corrupt")));
    EXPECT_TRUE(_log.Contains("missing \"channel\""));
    // The id starts at 1, not at the file's 3: nothing from the refused file is kept, not even the
    // parts that could be read.
    EXPECT_EQ(notifications.Schedule(Reminder("a", _now)), 1);
}

TEST_F(LocalServicesTest, AnalyticsAppendOneJsonLinePerEvent)
{
    LocalAnalytics first("analytics", File("a.jsonl"));
    // Both objects share one file, so the second must append and not overwrite the first one's
    // line.
    LocalAnalytics second("appAnalytics", File("a.jsonl"));
    first.Initialize();
    first.SendEvent("Level_1_start");
    second.SendEvent("tutorial \"quoted\"");
    const std::optional<std::string> text = Core::FileSystem::ReadText(File("a.jsonl"));
    ASSERT_TRUE(text);
    std::vector<std::string> lines;
    // Only text ended by a newline counts as a line, so an event written without one would fail
    // the count below.
    for (std::size_t start = 0, end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text->substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"service\":\"analytics\",\"event\":\"Level_1_start\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"event\":\"tutorial \\\"quoted\\\"\""), std::string::npos) << lines[1];
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. Only the century is checked, since no clock is passed in here.
    EXPECT_EQ(lines[0].rfind("{\"time\":\"20", 0), 0u) << lines[0];
}

} // namespace
} // namespace Engine::Services
