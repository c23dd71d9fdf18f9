#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AnalyticsSdk;
class LocalNotificationService;
class SocialSdk;

// The outside services of one run of the game on the desktop, installed for the scope's lifetime:
// local notifications in "notifications.json" beside the save, the analytics and social-network SDKs
// writing to "outbox/analytics.jsonl" and "outbox/social.jsonl" in the same folder. A throwaway save
// (":memory:") gets notifications in memory and no SDKs, so such a run leaves no files behind. In the
// browser there are no notifications at all (nothing is scheduled); the SDKs write beside the save.
//
// Create it after the calendar is set (--now): notifications that fell due before now are dropped
// when the list is opened.
class PlatformServices {
public:
    explicit PlatformServices(const std::string& storePath);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The folder the files go to; empty for a throwaway save.
    const std::filesystem::path& GetDataFolder() const { return dataFolder; }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<LocalNotificationService> notifications;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<SocialSdk> social;
};

} // namespace Engine
