/*
 * Keeps notifications in vectors rather than showing them. Schedule puts an entry both in the log
 * of calls and in the pending list; the cancel calls and Update take it out of the pending list
 * only, so the log stays complete.
 */
#include "engine/platform/notifications/MemoryNotificationService.h"

#include <algorithm>
#include <climits>

namespace Engine {

int MemoryNotificationService::Schedule(const LocalNotification& notification)
{
    // Identifiers wrap to 1 after the largest int, skipping those still pending.
    int id = nextId;
    // Pending entries occupy at most pending.size() identifiers, so one try more must find a free
    // one: with 1 and 2 pending and nextId 1, the third try yields 3.
    for (size_t tries = 0; tries <= pending.size(); ++tries) {
        if (std::none_of(pending.begin(), pending.end(), [id](const Scheduled& entry) { return entry.id == id; }))
            break;
        id = id == INT_MAX ? 1 : id + 1;
    }
    nextId = id == INT_MAX ? 1 : id + 1;
    const Scheduled entry{ id, notification };
    scheduleCalls.push_back(entry);
    pending.push_back(entry);
    return entry.id;
}

void MemoryNotificationService::Cancel(int notificationId)
{
    cancelCalls.push_back(notificationId);
    std::erase_if(pending, [notificationId](const Scheduled& entry) { return entry.id == notificationId; });
}

void MemoryNotificationService::CancelAll()
{
    ++cancelAllCount;
    pending.clear();
}

void MemoryNotificationService::Update(const LocalDateTime& now)
{
    const long long nowSeconds = now.ToEpochSeconds();
    std::vector<Scheduled> due;
    std::erase_if(pending, [&](const Scheduled& entry) {
        if (entry.notification.fireTime.ToEpochSeconds() > nowSeconds)
            return false;
        due.push_back(entry);
        return true;
    });
    // Stable, so equal fire times keep their scheduling order within this batch.
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.fireTime.ToEpochSeconds() < b.notification.fireTime.ToEpochSeconds();
    });
    shown.insert(shown.end(), due.begin(), due.end());
}

} // namespace Engine
