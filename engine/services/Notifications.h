#pragma once
// Engine::Services — local notifications: reminders the device shows at a
// set time, on named channels, even when the game is not running.
//
// The game talks to INotificationService only. LocalNotifications is the
// implementation of every build without a system notification service (the
// desktop): the schedule lives in a JSON file in the storage folder, so it
// survives restarts, and ShowDue (called by the game while it runs, and at
// start-up) shows what has come due — logged as "(notifications) shown ..."
// and kept in the displayed list until cleared, as a status bar would.
//
// File: {"nextId":N,"channels":[{"id","name","description","importance"}],
// "scheduled":[{"id","channel","title","text","smallIcon","largeIcon",
// "fireTime"}],"displayed":[...]} with fireTime as UTC ISO 8601. A file that
// cannot be read is moved aside as <file>.corrupt and the schedule starts
// empty; a failed write is logged and the schedule stays in memory.
//
// Main thread.
#include "engine/platform/WallClock.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Services {

/// Importance of a channel on the usual scale.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    Platform::WallClock::UtcTime FireTime{};
};

struct ScheduledNotification {
    int Id = 0;
    Notification Content;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    /// Registers a channel; registering an existing id again updates it and is harmless.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notification; returns its id (never 0).
    virtual int Schedule(const Notification& notification) = 0;
    /// Cancels a scheduled notification; an unknown id is ignored.
    virtual void Cancel(int id) = 0;
    /// Removes every notification currently displayed.
    virtual void ClearDisplayed() = 0;
};

class LocalNotifications final : public INotificationService {
public:
    using Clock = std::function<Platform::WallClock::UtcTime()>;

    /// The schedule stored in `filePath` (read now); `now` is the wall clock.
    explicit LocalNotifications(std::string filePath, Clock now = &Platform::WallClock::UtcNow);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void ClearDisplayed() override;

    /// Shows every scheduled notification whose time has come; returns them.
    std::vector<ScheduledNotification> ShowDue();

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    const std::vector<ScheduledNotification>& Displayed() const { return _displayed; }

private:
    void Read();
    void Write() const;

    std::string _filePath;
    Clock _now;
    int _nextId = 1;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _displayed;
};

} // namespace Engine::Services
