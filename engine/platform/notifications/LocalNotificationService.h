#pragma once

#include "engine/core/Calendar.h"

#include <string>

namespace Engine {

// A channel notifications are posted on, as a phone's notification settings list them.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0; // 4 = high
    bool showsBadge = false;
    bool enablesLights = false;
    bool enablesVibration = false;
    bool bypassesDoNotDisturb = false;
    int lockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

// One local notification: shown by the device at its fire time, whether or not the game runs there.
struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string largeIcon; // name of an icon resource
    LocalDateTime fireTime;

    bool operator==(const LocalNotification&) const = default;
};

// The device's local notification service. The game registers its channel, schedules notifications
// for a local date and time and cancels them by the identifier the service assigned.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the identifier of the scheduled notification: positive and unique among those still
    // scheduled (identifiers wrap around to 1 after the largest int).
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Cancels a scheduled notification; an unknown identifier is ignored.
    virtual void Cancel(int notificationId) = 0;
    // Cancels every notification this game has scheduled: the service owns them all, so the game can
    // take back its reminders even when it lost their identifiers.
    virtual void CancelAll() = 0;
    // Shows what has fallen due by now. Services whose device shows notifications by itself ignore it.
    virtual void Update(const LocalDateTime& now) { (void)now; }

    // The service the game uses; installed by the app (null: nothing is scheduled).
    static LocalNotificationService* FindCurrent();
    static void SetCurrent(LocalNotificationService* service);
};

} // namespace Engine
