/*
 * Forwards each request to the device's notification service, which is looked up anew on every
 * call rather than held. Without a service the calls do nothing, and scheduling answers 0. The
 * channel registered on creation carries the same identifier that SendNotification puts into each
 * request.
 */
#include "framework/notifications/NotificationManager.h"

#include "engine/core/Calendar.h"
#include "engine/platform/notifications/LocalNotificationService.h"
#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Notifications {

// Runs from OnCreate, ahead of any scheduling that other components do in later frames; Android
// does not show a notification whose channel is unregistered.
void NotificationManager::CreateNotificationChannel()
{
    Engine::LocalNotificationService* service = Engine::LocalNotificationService::FindCurrent();
    if (!service)
        return;
    Engine::NotificationChannel channel;
    channel.id = androidChannelId;
    channel.name = "playreminder";
    channel.description = "Reminds the player to play the game";
    channel.importance = 4;
    service->RegisterChannel(channel);
}

int NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                          const Engine::LocalDateTime& time, const std::string& icon)
{
    Engine::LocalNotificationService* service = Engine::LocalNotificationService::FindCurrent();
    if (!service)
        return 0;
    // The time is passed on as local time, the same clock that OnUpdate reports to the service.
    return service->Schedule({ androidChannelId, title, text, icon, time });
}

void NotificationManager::DeleteNotification(int notificationId)
{
    if (Engine::LocalNotificationService* service = Engine::LocalNotificationService::FindCurrent())
        service->Cancel(notificationId);
}

void NotificationManager::DeleteAllNotifications()
{
    if (Engine::LocalNotificationService* service = Engine::LocalNotificationService::FindCurrent())
        service->CancelAll();
}

void NotificationManager::OnCreate() { CreateNotificationChannel(); }

// Hands the service the current local time every frame, so it can compare that with the scheduled
// times.
void NotificationManager::OnUpdate()
{
    if (Engine::LocalNotificationService* service = Engine::LocalNotificationService::FindCurrent())
        service->Update(Engine::Calendar::Now());
}

void NotificationManager::Reflect(Engine::TypeBuilder<NotificationManager>&) {}

} // namespace Modules::Framework::Notifications
