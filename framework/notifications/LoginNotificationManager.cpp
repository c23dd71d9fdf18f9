/*
 * Turns the authored reminder definitions into one scheduled batch and keeps that batch's
 * identifiers in the preference store, so that a later run of the game can still cancel it.
 * SendLoginNotifications first has ClearLoginNotifications cancel the previous batch, then
 * resolves texts, computes times and stores the new identifiers. Both look up the notification
 * manager first and leave the store untouched without it.
 */
#include "framework/notifications/LoginNotificationManager.h"

#include "engine/core/Calendar.h"
#include "engine/json/Records.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationItem.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/data_objects/LoginNotificationDefinition.h"

namespace Modules::Framework::LoginNotifications {

void LoginNotificationManager::OnCreate()
{
    localizationManager = GetScene().FindFirst<Localization::LocalizationManager>();
    notificationManager = GetScene().FindFirst<Notifications::NotificationManager>();
}

// Counts from today's midnight, so the time of day in now has no effect. At 15:20 on a Monday,
// hour 18 gives (24 + 18) * 3600 = 151200 seconds after Monday 00:00, which is Tuesday 18:00. The
// LL constants keep the arithmetic in 64 bits.
Engine::LocalDateTime LoginNotificationManager::FireTime(const Engine::LocalDateTime& now, int hoursSinceStartOfDay)
{
    const Engine::LocalDateTime startOfToday{ now.year, now.month, now.day, 0, 0, 0 };
    return startOfToday.AddSeconds((24LL + hoursSinceStartOfDay) * 3600LL);
}

std::string LoginNotificationManager::GetText(const std::string& locaKey) const
{
    Localization::LocalizationManager* localization = localizationManager.Get();
    if (!localization)
        return locaKey;
    // FindLoca returns null for an unknown key, and the key then stands in as the text, just as it
    // does without a localization manager.
    const auto* item = localization->FindLoca(locaKey, localization->language);
    return item ? item->locaValue : locaKey;
}

void LoginNotificationManager::SendLoginNotifications()
{
    Notifications::NotificationManager* notifications = notificationManager.Get();
    if (!notifications)
        return;
    // Must come before the new list is stored: SetString replaces the old identifiers, and without
    // them the earlier reminders could no longer be cancelled one by one.
    ClearLoginNotifications();

    // Read once, so the whole batch counts from the same day even if midnight passes during the
    // loop.
    const Engine::LocalDateTime now = Engine::Calendar::Now();
    std::vector<int> ids;
    for (const auto& definition : notificationDefinitions) {
        if (!definition)
            continue;
        const int id = notifications->SendNotification(GetText(definition->locaKeyTitle),
                                                       GetText(definition->locaKeyText),
                                                       FireTime(now, definition->hoursSinceStartOfDay), definition->icon);
        // 0 means that nothing was scheduled, so there is nothing to cancel later. If every call
        // gives 0, an empty list is stored and the next clearing cancels nothing.
        if (id != 0)
            ids.push_back(id);
    }
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(PrefsKey, Engine::ToJsonText(ids));
    store.Save();
}

void LoginNotificationManager::ClearLoginNotifications()
{
    // Without the notification manager nothing could be cancelled: the identifiers stay stored.
    Notifications::NotificationManager* notifications = notificationManager.Get();
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // A missing key has to return here; further down, a missing text leads to cancelling
    // everything.
    if (!notifications || !store.HasKey(PrefsKey))
        return;
    // The stored list is [3, 4, ...]. When it cannot be read (not a list of 32-bit ids, or not text
    // at all) the reminders it named cannot be picked out; as the notification service holds only
    // the game's own reminders, all of them are cancelled, so none is left behind as an orphan.
    const auto text = Engine::FindStoredText(store, PrefsKey);
    const std::optional<std::vector<int>> ids =
        text ? Engine::FromJsonText<std::vector<int>>(*text, Engine::ReadMode::Strict) : std::nullopt;
    if (ids) {
        for (int id : *ids)
            notifications->DeleteNotification(id);
    } else {
        // Set aside before DeleteKey below removes the original.
        if (text)
            Engine::KeepUnreadableValue(store, PrefsKey, "not a list of reminder ids");
        notifications->DeleteAllNotifications();
    }
    store.DeleteKey(PrefsKey);
    store.Save();
}

void LoginNotificationManager::Reflect(Engine::TypeBuilder<LoginNotificationManager>& type)
{
    type.Field("notificationDefinitions", &LoginNotificationManager::notificationDefinitions)
        .Method("SendLoginNotifications", &LoginNotificationManager::SendLoginNotifications)
        .Method("ClearLoginNotifications", &LoginNotificationManager::ClearLoginNotifications);
}

} // namespace Modules::Framework::LoginNotifications
