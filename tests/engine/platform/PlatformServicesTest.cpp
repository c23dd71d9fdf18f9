/*
 * Checks that one object, built from the path of the save file, installs the platform services for
 * the whole process and takes them away when it is destroyed. A save on disk gets its data files
 * in the same folder, while an in-memory save leaves no folder to write to.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/notifications/LocalNotificationService.h"
#include "engine/platform/sdk/AnalyticsSdk.h"
#include "engine/platform/sdk/SocialSdk.h"

#include <gmock/gmock.h>

namespace {

TEST(PlatformServicesTest, ASaveFileGetsItsServicesBesideItAndTheScopeUninstallsThem)
{
    const std::filesystem::path folder = Testing::MakeTempFolder("platform");
    {
        Engine::PlatformServices services((folder / "save.db").string());
        EXPECT_EQ(services.GetDataFolder(), folder);
        ASSERT_NE(Engine::LocalNotificationService::FindCurrent(), nullptr);
        // The date lies far ahead so that the notification is still pending when the services go
        // away.
        Engine::LocalNotificationService::FindCurrent()->Schedule(
            { "androidNotif1", "t", "x", "", *Engine::LocalDateTime::Parse("2099-01-01T10:00") });
        ASSERT_NE(Engine::AnalyticsSdk::FindCurrent(), nullptr);
        // Initialising makes the SDK write its first event, which is what creates the outbox file
        // checked below.
        Engine::AnalyticsSdk::FindCurrent()->Initialize();
        ASSERT_NE(Engine::SocialSdk::FindCurrent(), nullptr);
    }
    // The scope has ended, so the lookups must give null again, while the files stay on disk.
    EXPECT_EQ(Engine::LocalNotificationService::FindCurrent(), nullptr);
    EXPECT_EQ(Engine::AnalyticsSdk::FindCurrent(), nullptr);
    EXPECT_EQ(Engine::SocialSdk::FindCurrent(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "outbox" / "analytics.jsonl"));
    std::filesystem::remove_all(folder);
}

TEST(PlatformServicesTest, AThrowawaySaveKeepsNotificationsInMemoryAndHasNoSdks)
{
    // This is SQLite's name for a database without a file, so no folder can be derived from it.
    Engine::PlatformServices services(":memory:");
    EXPECT_TRUE(services.GetDataFolder().empty());
    EXPECT_NE(Engine::LocalNotificationService::FindCurrent(), nullptr);
    EXPECT_EQ(Engine::AnalyticsSdk::FindCurrent(), nullptr);
    EXPECT_EQ(Engine::SocialSdk::FindCurrent(), nullptr);
}

} // namespace
