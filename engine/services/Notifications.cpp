/*
 * Holds the reminder schedule in memory and rewrites one JSON file in full after a change; the
 * file is read back only by the constructor. Reminders wait in the scheduled list until ShowDue
 * moves them to the displayed list, and nothing here runs on a timer, so one appears when ShowDue
 * is called and not before. The JSON helpers report bad input by throwing, and Read turns any such
 * failure into an empty schedule, while a failed save is only logged.
 */
#include "engine/services/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/data/FileSystem.h"
#include "engine/core/data/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace Engine::Services {
namespace {

using Core::Log;
using Platform::WallClock::UtcTime;

// Drops fractions of a second, which ParseTime's whole-second format does not take. A reminder for
// 05:00:00.750 is saved as 05:00:00 and so may come due up to a second earlier after a restart.
std::string FormatTime(UtcTime time) { return date::format("%FT%TZ", std::chrono::floor<std::chrono::seconds>(time)); }

UtcTime ParseTime(const std::string& text)
{
    std::istringstream in(text);
    date::sys_seconds seconds;
    in >> date::parse("%FT%TZ", seconds);
    // Checked before seconds is used, since a failed parse may leave it without a value.
    if (in.fail()) {
        throw std::runtime_error("fireTime: expected a UTC time like 2027-01-07T05:00:00Z, got \"" + text + "\"");
    }
    return UtcTime(seconds);
}

// Makes a missing key an exception, so loading code can chain reads without checks. The reference
// points into the parsed document and must not outlive it.
const Core::JsonValue& Require(const Core::JsonValue& object, std::string_view key)
{
    const Core::JsonValue* member = object.find(key);
    if (member == nullptr) {
        throw std::runtime_error("missing \"" + std::string(key) + "\"");
    }
    return *member;
}

// The keys must match those FromJson requires: after renaming one, files saved earlier no longer
// load and are moved aside.
nlohmann::ordered_json ToJson(const ScheduledNotification& entry)
{
    const Notification& n = entry.Content;
    return {{"id", entry.Id},
            {"channel", n.Channel},
            {"title", n.Title},
            {"text", n.Text},
            {"smallIcon", n.SmallIcon},
            {"largeIcon", n.LargeIcon},
            {"fireTime", FormatTime(n.FireTime)}};
}

ScheduledNotification FromJson(const Core::JsonValue& json)
{
    ScheduledNotification entry;
    entry.Id = Require(json, "id").get<int>();
    entry.Content.Channel = Require(json, "channel").get<std::string>();
    entry.Content.Title = Require(json, "title").get<std::string>();
    entry.Content.Text = Require(json, "text").get<std::string>();
    entry.Content.SmallIcon = Require(json, "smallIcon").get<std::string>();
    entry.Content.LargeIcon = Require(json, "largeIcon").get<std::string>();
    entry.Content.FireTime = ParseTime(Require(json, "fireTime").get<std::string>());
    return entry;
}

} // namespace

// Loading does not consult the clock, so reminders that came due while the game was closed stay
// scheduled until the first ShowDue.
LocalNotifications::LocalNotifications(std::string filePath, Clock now)
    : _filePath(std::move(filePath)), _now(std::move(now))
{
    Read();
}

// A known id is replaced in place and keeps its position in the list; otherwise the channel is
// appended.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    auto found = std::find_if(_channels.begin(), _channels.end(),
                              [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    if (found != _channels.end()) {
        *found = channel;
    } else {
        _channels.push_back(channel);
    }
    Write();
}

int LocalNotifications::Schedule(const Notification& notification)
{
    // The counter is saved with the schedule and does not step back on Cancel, so a cancelled id
    // is not handed out again while the file stays readable. A fire time already past is accepted
    // and comes due at the next ShowDue.
    const int id = _nextId++;
    _scheduled.push_back({id, notification});
    Log::Info("(notifications) scheduled " + std::to_string(id) + " \"" + notification.Title + "\" on " +
              notification.Channel + " for " + FormatTime(notification.FireTime));
    Write();
    return id;
}

void LocalNotifications::Cancel(int id)
{
    const auto removed = std::erase_if(_scheduled, [id](const ScheduledNotification& s) { return s.Id == id; });
    // An unknown id changes nothing, so the file is not rewritten. Reminders already displayed are
    // not touched.
    if (removed > 0) {
        Write();
    }
}

void LocalNotifications::ClearDisplayed()
{
    if (!_displayed.empty()) {
        _displayed.clear();
        Write();
    }
}

std::vector<ScheduledNotification> LocalNotifications::ShowDue()
{
    // One reading of the clock judges the whole list by the same moment.
    const UtcTime now = _now();
    std::vector<ScheduledNotification> due;
    // The predicate copies an entry to due before it is erased. A fire time equal to now counts as
    // due: at 10:00:00, entries for 09:00:00 and 10:00:00 go and one for 10:01:00 stays.
    std::erase_if(_scheduled, [&](const ScheduledNotification& s) {
        if (s.Content.FireTime > now) {
            return false;
        }
        due.push_back(s);
        return true;
    });
    for (const ScheduledNotification& shown : due) {
        Log::Info("(notifications) shown " + std::to_string(shown.Id) + " \"" + shown.Content.Title +
                  "\": " + shown.Content.Text);
        _displayed.push_back(shown);
    }
    // Saved once, after both lists are updated, so the file does not list a reminder as both
    // scheduled and displayed.
    if (!due.empty()) {
        Write();
    }
    return due;
}

void LocalNotifications::Read()
{
    // No file means nothing has been saved yet, so the defaults stand and no warning is logged.
    if (!Core::FileSystem::Exists(_filePath)) {
        return;
    }
    std::string error;
    try {
        const std::optional<std::string> text = Core::FileSystem::ReadText(_filePath, &error);
        // Read and parse errors are rethrown as exceptions to share the one recovery path below.
        if (!text) {
            throw std::runtime_error(error);
        }
        const std::optional<Core::JsonDocument> document = Core::JsonDocument::Parse(*text, error);
        if (!document) {
            throw std::runtime_error(error);
        }
        const Core::JsonValue& root = document->Root();
        // Keeps ids positive, so Schedule cannot return 0 even if the file holds 0 or less.
        _nextId = std::max(1, Require(root, "nextId").get<int>());
        for (const Core::JsonValue& channel : Require(root, "channels").elements()) {
            _channels.push_back({Require(channel, "id").get<std::string>(), Require(channel, "name").get<std::string>(),
                                 Require(channel, "description").get<std::string>(),
                                 static_cast<NotificationImportance>(Require(channel, "importance").get<int>())});
        }
        for (const Core::JsonValue& entry : Require(root, "scheduled").elements()) {
            _scheduled.push_back(FromJson(entry));
        }
        for (const Core::JsonValue& entry : Require(root, "displayed").elements()) {
            _displayed.push_back(FromJson(entry));
        }
        // Lifts the counter above the ids in use: a stored nextId of 3 beside a scheduled id 7
        // becomes 8. Otherwise two reminders could share an id and Cancel would remove both.
        for (const ScheduledNotification& entry : _scheduled) {
            _nextId = std::max(_nextId, entry.Id + 1);
        }
    } catch (const std::exception& problem) {
        // Kept for whoever wants to look; a broken schedule must not stop the game.
        std::error_code ignored;
        // The error_code overload keeps a failed rename from throwing out of the constructor.
        std::filesystem::rename(_filePath, _filePath + ".corrupt", ignored);
        Log::Warning("(notifications) " + _filePath + " unreadable (" + problem.what() +
                     "); moved aside, starting with no reminders");
        // The failure may come halfway through, with some lists already filled; without this reset
        // the next Write would save that partial state.
        _nextId = 1;
        _channels.clear();
        _scheduled.clear();
        _displayed.clear();
    }
}

void LocalNotifications::Write() const
{
    nlohmann::ordered_json root;
    root["nextId"] = _nextId;
    // Each list is created as an array even when empty, because Read requires all three keys and
    // would reject a file lacking one.
    root["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : _channels) {
        root["channels"].push_back({{"id", channel.Id},
                                    {"name", channel.Name},
                                    {"description", channel.Description},
                                    {"importance", static_cast<int>(channel.Importance)}});
    }
    root["scheduled"] = nlohmann::ordered_json::array();
    for (const ScheduledNotification& entry : _scheduled) {
        root["scheduled"].push_back(ToJson(entry));
    }
    root["displayed"] = nlohmann::ordered_json::array();
    for (const ScheduledNotification& entry : _displayed) {
        root["displayed"].push_back(ToJson(entry));
    }
    std::string error;
    // Invalid UTF-8 in a title or text is written as a replacement character; by default dump
    // would throw.
    const std::string text = root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!Core::FileSystem::WriteText(_filePath, text, false, &error)) {
        Log::Warning("(notifications) schedule not saved: " + error);
    }
}

} // namespace Engine::Services
