#pragma once

#include "engine/platform/notifications/LocalNotificationService.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Local notifications on a desktop, which has no scheduler of its own: what the game schedules is
// kept in a JSON file beside the save (so it survives a restart and can be cancelled later) and shown
// through the desktop's notify-send when it falls due while the game runs. A notification that fell
// due while the game was closed is dropped when the file is opened: a reminder to come back is
// pointless once the player is back.
//
// Every change rewrites the file through a temporary file and a rename, so a crash leaves the old or
// the new list, never half of one; the file is the player's alone (0600) and never reached through a
// symbolic link. A file that cannot be read is moved aside as "notifications.json.unreadable-<time>"
// with one warning; a file that cannot be written costs one warning; the service then goes on in
// memory.
class DesktopNotificationService final : public LocalNotificationService {
public:
    // Hands one notification to the desktop; returns false when that failed.
    using Presenter = std::function<bool(const LocalNotification&)>;

    // Opens the list in the file (a missing file is an empty list). The presenter defaults to
    // notify-send.
    DesktopNotificationService(std::filesystem::path file, const LocalDateTime& now, Presenter presenter = {});
    ~DesktopNotificationService() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int notificationId) override;
    void CancelAll() override;
    void Update(const LocalDateTime& now) override;

    struct Entry {
        int id = 0;
        LocalNotification notification;
    };
    const std::vector<Entry>& GetScheduled() const { return scheduled; }
    const std::vector<NotificationChannel>& GetChannels() const { return channels; }
    const std::filesystem::path& GetFile() const { return file; }

    // notify-send's arguments for a notification: options first, then "--" so that a title that
    // starts with a dash is still a title, then the title and the text as arguments of their own.
    static std::vector<std::string> NotifySendArguments(const LocalNotification& notification);
    // Starts notify-send through posix_spawnp with that argument array (no shell ever parses a text)
    // and does not wait for it; finished children are reaped on later calls.
    static bool ShowWithNotifySend(const LocalNotification& notification);
    // Waits until every notify-send started so far has finished (tests; the end of the program).
    static void WaitForNotifySend();
    // The file beside a store file: the same folder, "notifications.json".
    static std::filesystem::path FileBesideStore(const std::filesystem::path& storePath);

private:
    void Read(const LocalDateTime& now);
    void Write();
    int TakeNextId();

    std::filesystem::path file;
    Presenter presenter;
    std::vector<NotificationChannel> channels;
    std::vector<Entry> scheduled;
    int nextId = 1;
    bool hasWarnedAboutWriting = false;
    bool hasWarnedAboutShowing = false;
};

} // namespace Engine
