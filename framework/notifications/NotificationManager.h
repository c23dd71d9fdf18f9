#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
struct LocalDateTime;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Notifications {

// The game's side of the device's local notification service: one channel, registered when the
// manager is created, on which reminders are scheduled and cancelled. While the game runs it lets
// the service show what falls due (a desktop has no scheduler of its own).
class NotificationManager : public Engine::Component {
public:
    static constexpr const char* androidChannelId = "androidNotif1";

    void CreateNotificationChannel();
    // Schedules a notification on the game's channel for a local date and time, with the icon as its
    // large icon. Returns the identifier the service assigned, or 0 when no service is installed.
    int SendNotification(const std::string& title, const std::string& text, const Engine::LocalDateTime& time,
                         const std::string& icon);
    // Cancels the notification with that identifier.
    void DeleteNotification(int notificationId);
    // Cancels every notification the game has scheduled.
    void DeleteAllNotifications();

    static void Reflect(Engine::TypeBuilder<NotificationManager>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Modules::Framework::Notifications
