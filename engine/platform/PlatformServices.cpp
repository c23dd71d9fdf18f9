#include "engine/platform/PlatformServices.h"

#include "engine/core/Calendar.h"
#include "engine/platform/notifications/DesktopNotificationService.h"
#include "engine/platform/notifications/MemoryNotificationService.h"
#include "engine/platform/sdk/OutboxAnalyticsSdk.h"
#include "engine/platform/sdk/OutboxSocialSdk.h"

namespace Engine {

PlatformServices::PlatformServices(const std::string& storePath)
{
    if (storePath == ":memory:") {
        notifications = std::make_unique<MemoryNotificationService>();
    } else {
        dataFolder = std::filesystem::absolute(storePath).parent_path();
#ifndef __EMSCRIPTEN__
        // A page cannot remind a player who closed it, and a reminder inside the page the player is
        // looking at says nothing new: the web build schedules no notifications.
        notifications = std::make_unique<DesktopNotificationService>(
            DesktopNotificationService::FileBesideStore(std::filesystem::absolute(storePath)), Calendar::Now());
#endif
        analytics = std::make_unique<OutboxAnalyticsSdk>(dataFolder / "outbox" / "analytics.jsonl");
        social = std::make_unique<OutboxSocialSdk>(dataFolder / "outbox" / "social.jsonl");
    }
    LocalNotificationService::SetCurrent(notifications.get());
    AnalyticsSdk::SetCurrent(analytics.get());
    SocialSdk::SetCurrent(social.get());
}

PlatformServices::~PlatformServices()
{
    LocalNotificationService::SetCurrent(nullptr);
    AnalyticsSdk::SetCurrent(nullptr);
    SocialSdk::SetCurrent(nullptr);
}

} // namespace Engine
