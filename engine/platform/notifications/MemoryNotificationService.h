#pragma once

#include "engine/platform/notifications/LocalNotificationService.h"

#include <vector>

namespace Engine {

// The notification service of tests and of runs without a desktop (headless, "--store :memory:"):
// it keeps everything in memory and records every call, so a test can check what the game asked for.
class MemoryNotificationService final : public LocalNotificationService {
public:
    struct Scheduled {
        int id;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int notificationId) override;
    void CancelAll() override;
    // Moves what is due to the shown list, in fire-time order.
    void Update(const LocalDateTime& now) override;

    const std::vector<NotificationChannel>& GetChannels() const { return channels; }
    // Everything ever scheduled, in call order, cancelled or not.
    const std::vector<Scheduled>& GetScheduleCalls() const { return scheduleCalls; }
    const std::vector<int>& GetCancelCalls() const { return cancelCalls; }
    int GetCancelAllCount() const { return cancelAllCount; }
    // Scheduled and neither cancelled nor shown yet, in scheduling order.
    const std::vector<Scheduled>& GetPending() const { return pending; }
    const std::vector<Scheduled>& GetShown() const { return shown; }

private:
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> scheduleCalls;
    std::vector<int> cancelCalls;
    std::vector<Scheduled> pending;
    std::vector<Scheduled> shown;
    int nextId = 1;
    int cancelAllCount = 0;
};

} // namespace Engine
