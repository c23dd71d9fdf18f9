/*
 * Checks that login reminders are scheduled for the next day, replaced on the next login and
 * cancelled on request. The fixture installs an in-memory notification service as the current one,
 * fixes the calendar and calls the manager directly. The manager turns its definitions into
 * scheduled notifications and keeps their ids in the preference store, which is how a later call
 * knows what to cancel. Tests read both sides: the calls the service recorded and the stored
 * "loginNotificationIds" value.
 */
#include "support/RuntimeFixture.h"

#include "engine/core/Calendar.h"
#include "engine/platform/notifications/MemoryNotificationService.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"
#include "framework/notifications/LoginNotificationManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/data_objects/LoginNotificationDefinition.h"

#include <gmock/gmock.h>

namespace {

using Engine::LocalDateTime;
using Engine::MemoryNotificationService;
using Modules::Framework::Localization::Language;
using Modules::Framework::Localization::LocalizationManager;
using Modules::Framework::Localization::DataObjects::LocalizationCatalogue;
using Modules::Framework::Localization::DataObjects::LocalizationCollection;
using Modules::Framework::LoginNotifications::LoginNotificationManager;
using Modules::Framework::LoginNotifications::DataObjects::LoginNotificationDefinition;
using Modules::Framework::Notifications::NotificationManager;
using ::testing::ElementsAre;

// The parse result is dereferenced unchecked, so the text must be a valid date and time. Seconds
// may be left out, as in "2026-06-02T00:01".
LocalDateTime At(const char* text) { return *LocalDateTime::Parse(text); }

std::shared_ptr<const LoginNotificationDefinition> Definition(const char* title, const char* text, int hour = 18)
{
    auto definition = std::make_shared<LoginNotificationDefinition>();
    definition->locaKeyTitle = title;
    definition->locaKeyText = text;
    definition->hoursSinceStartOfDay = hour;
    return definition;
}

class LoginNotificationManagerTest : public Testing::RuntimeFixture {
protected:
    // The service has to be current before the managers are added, because the channel is expected
    // on it without a frame having run.
    LoginNotificationManagerTest()
    {
        Engine::LocalNotificationService::SetCurrent(&service);
        auto catalogue = std::make_shared<LocalizationCatalogue>();
        // Only the title gets a text; "reminder_text" is left out so that a test can see the
        // fallback to the key.
        catalogue->Add({ "reminder_title", "Die Laternen warten" });
        auto collection = std::make_shared<LocalizationCollection>();
        collection->language = Language::German;
        collection->catalogues = { catalogue };
        LocalizationManager& localization = GetScene().CreateObject("loca").AddComponent<LocalizationManager>();
        localization.language = Language::German;
        localization.localizationCollections = { collection };
        GetScene().CreateObject("notifications").AddComponent<NotificationManager>();
        manager = &GetScene().CreateObject("login").AddComponent<LoginNotificationManager>();
    }
    // The service is a member and is destroyed before the base fixture, so the static pointer is
    // reset here; otherwise it would dangle while the base is torn down.
    ~LoginNotificationManagerTest() override { Engine::LocalNotificationService::SetCurrent(nullptr); }

    // The clock is fixed first because fire times are worked out from the current date during the
    // send.
    void EnterLoginAt(const char* now)
    {
        Engine::Calendar::SetFixed(At(now));
        manager->SendLoginNotifications();
    }

    // Lists pending reminders, not past schedule calls, so cancelled ones drop out.
    std::vector<std::string> FireTimes() const
    {
        std::vector<std::string> times;
        for (const auto& entry : service.GetPending())
            times.push_back(entry.notification.fireTime.ToString());
        return times;
    }

    MemoryNotificationService service;
    LoginNotificationManager* manager = nullptr;
};

TEST_F(LoginNotificationManagerTest, TheChannelIsRegisteredWhenTheManagerIsCreated)
{
    ASSERT_EQ(service.GetChannels().size(), 1u);
    const Engine::NotificationChannel& channel = service.GetChannels()[0];
    EXPECT_EQ(channel, (Engine::NotificationChannel{ "androidNotif1", "playreminder",
                                                     "Reminds the player to play the game", 4 }));
}

// The hour counts from midnight of the day after now and may exceed 23. With now on 1 June and
// hour 30, midnight of 2 June plus 30 hours gives 3 June at 06:00.
struct FireTimeCase {
    const char* now;
    int hour;
    const char* expected;
};

TEST_F(LoginNotificationManagerTest, RemindersFireOnTheNextDayAtTheirHour)
{
    const FireTimeCase cases[] = {
        { "2026-06-01T23:59:59", 18, "2026-06-02T18:00:00" }, // Monday just before midnight: Tuesday
        { "2026-06-02T00:01", 18, "2026-06-03T18:00:00" },    // Tuesday just after midnight: Wednesday
        { "2026-06-01T10:00", 30, "2026-06-03T06:00:00" },    // hour 30: 06:00 two days later
        { "2026-06-01T10:00", 0, "2026-06-02T00:00:00" },
        { "2026-12-31T20:00", 18, "2027-01-01T18:00:00" },
        { "2028-02-28T12:00", 30, "2028-03-01T06:00:00" }, // across a leap day
    };
    // The cases share one manager and one store, so each entry first cancels the reminder of the
    // case before it. That is why a single fire time is pending each time.
    for (const FireTimeCase& c : cases) {
        SCOPED_TRACE(c.now);
        manager->notificationDefinitions = { Definition("reminder_title", "reminder_text", c.hour) };
        EnterLoginAt(c.now);
        EXPECT_THAT(FireTimes(), ElementsAre(c.expected));
    }
}

TEST_F(LoginNotificationManagerTest, TextsComeFromTheCurrentLanguageOrFallBackToTheirKeys)
{
    manager->notificationDefinitions = { Definition("reminder_title", "reminder_text") };
    EnterLoginAt("2026-06-01T10:00");
    ASSERT_EQ(service.GetScheduleCalls().size(), 1u);
    const Engine::LocalNotification& sent = service.GetScheduleCalls()[0].notification;
    EXPECT_EQ(sent.title, "Die Laternen warten");
    EXPECT_EQ(sent.text, "reminder_text");
    EXPECT_EQ(sent.largeIcon, "icon_login_reminder");
    EXPECT_EQ(sent.channelId, "androidNotif1");
}

TEST_F(LoginNotificationManagerTest, EachEntryCancelsTheBatchBeforeAndStoresTheNewIds)
{
    manager->notificationDefinitions = { Definition("a", "a"), Definition("b", "b", 20) };
    EnterLoginAt("2026-06-01T10:00");
    // The service numbers its notifications from 1, and the ids are stored as a JSON array in
    // definition order.
    EXPECT_EQ(GetStore().FindString("loginNotificationIds"), "[1,2]");
    EnterLoginAt("2026-06-01T16:00");
    // The second entry reads "[1,2]" back, cancels those two and stores the ids of the new pair in
    // their place.
    EXPECT_THAT(service.GetCancelCalls(), ElementsAre(1, 2));
    EXPECT_EQ(GetStore().FindString("loginNotificationIds"), "[3,4]");
    // One reminder per definition for tomorrow, not two.
    EXPECT_THAT(FireTimes(), ElementsAre("2026-06-02T18:00:00", "2026-06-02T20:00:00"));
}

TEST_F(LoginNotificationManagerTest, AnEmptyDefinitionListStoresAnEmptyArray)
{
    EnterLoginAt("2026-06-01T10:00");
    // The key is written even when there is nothing to schedule, so an empty batch differs from a
    // missing one.
    EXPECT_EQ(GetStore().FindString("loginNotificationIds"), "[]");
    EXPECT_TRUE(service.GetScheduleCalls().empty());
}

TEST_F(LoginNotificationManagerTest, ClearCancelsExactlyTheStoredBatchAndRemovesTheKey)
{
    manager->notificationDefinitions = { Definition("a", "a"), Definition("b", "b") };
    EnterLoginAt("2026-06-01T10:00");
    // This reminder is scheduled past the manager, so its id is not in the stored list and it must
    // survive the clearing.
    service.Schedule({ "androidNotif1", "other", "", "", At("2026-06-05T10:00") });
    manager->ClearLoginNotifications();
    EXPECT_THAT(service.GetCancelCalls(), ElementsAre(1, 2));
    EXPECT_FALSE(GetStore().HasKey("loginNotificationIds"));
    ASSERT_EQ(service.GetPending().size(), 1u);
    EXPECT_EQ(service.GetPending()[0].notification.title, "other");

    manager->ClearLoginNotifications(); // nothing stored: nothing happens
    EXPECT_EQ(service.GetCancelCalls().size(), 2u);
}

TEST_F(LoginNotificationManagerTest, AnUnreadableIdListIsKeptAsideAndEveryReminderOfTheGameIsCancelled)
{
    int cancelAlls = 0;
    // Four ways to be unreadable: no JSON at all, an element that is a string, a number too large
    // for 32 bits, and an object instead of an array. 4294967297 is 2^32 + 1 and would turn into
    // id 1 if it were cut down to 32 bits.
    for (const char* text : { "not json", "[1, \"2\"]", "[4294967297]", "{\"items\": []}" }) {
        SCOPED_TRACE(text);
        // Schedules a reminder anew in each pass, so that the empty pending list below proves a
        // cancellation.
        EnterLoginAt("2026-06-01T10:00");
        GetStore().SetString("loginNotificationIds", text);
        manager->ClearLoginNotifications();
        // The ids are lost, so no reminder can be picked out: all of the game's own go, none is orphaned.
        EXPECT_EQ(service.GetCancelAllCount(), ++cancelAlls);
        EXPECT_TRUE(service.GetPending().empty());
        EXPECT_FALSE(GetStore().HasKey("loginNotificationIds"));
        // The copy's key has a suffix the test does not know, so it is found by prefix. Copies
        // from earlier passes remain in the store, hence the comparison with this pass's text.
        bool isKept = false;
        for (const Engine::PreferenceEntry& entry : GetStore().Entries())
            isKept |= entry.key.starts_with("loginNotificationIds.unreadable-") && entry.value == Engine::PreferenceValue(std::string(text));
        EXPECT_TRUE(isKept);
    }
    // The same for a value of another type.
    GetStore().SetInt("loginNotificationIds", 3);
    manager->ClearLoginNotifications();
    EXPECT_EQ(service.GetCancelAllCount(), ++cancelAlls);
    // Four unreadable texts and one integer make five warnings.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unreadable stored value of 'loginNotificationIds'"), 5);
}

TEST_F(LoginNotificationManagerTest, AReminderIsShownWhenItFallsDueWhileTheGameRuns)
{
    // Two seconds before midnight with hour 0: the reminder is due at 00:00:00 on 2 June. A single
    // frame does not reach that moment, but three more seconds do.
    Engine::Calendar::SetFixed(At("2026-06-01T23:59:58"));
    manager->notificationDefinitions = { Definition("reminder_title", "reminder_text", 0) };
    manager->SendLoginNotifications();
    Step();
    EXPECT_TRUE(service.GetShown().empty());
    StepSeconds(3);
    ASSERT_EQ(service.GetShown().size(), 1u);
    EXPECT_EQ(service.GetShown()[0].notification.title, "Die Laternen warten");
}

TEST_F(LoginNotificationManagerTest, WithoutANotificationManagerNothingIsScheduledAndTheIdsStay)
{
    GetStore().SetString("loginNotificationIds", "[7]");
    GetScene().Destroy(*GetScene().FindObjectByName("notifications"));
    Step();
    manager->notificationDefinitions = { Definition("a", "a") };
    // With no NotificationManager, sending must not replace the stored "[7]" and clearing must not
    // remove it. Losing the id would leave a reminder that could no longer be cancelled.
    manager->SendLoginNotifications();
    manager->ClearLoginNotifications();
    EXPECT_TRUE(service.GetScheduleCalls().empty());
    EXPECT_TRUE(service.GetCancelCalls().empty());
    EXPECT_EQ(GetStore().FindString("loginNotificationIds"), "[7]");
}

} // namespace
