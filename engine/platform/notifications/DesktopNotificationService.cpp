#include "engine/platform/notifications/DesktopNotificationService.h"

#include "engine/core/Abbreviate.h"
#include "engine/core/Log.h"
#include "engine/json/JsonLimits.h"
#include "engine/json/Records.h"
#include "engine/platform/PrivateFiles.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// posix_spawnp takes the environment explicitly; passing this one lets the child inherit ours.
extern char** environ;

namespace Engine {

namespace {

// The list as it is stored. The file is written by the game alone, so it is read strictly: a member
// of the wrong type means the file was damaged, and the whole list is then unreadable. Members that
// the list cannot do without (a channel's id, a notification's id and fire time) are optional here
// only so that their absence can be told from a value; Read refuses a list that lacks one.
struct StoredChannel {
    std::optional<std::string> id;
    std::string name;
    std::string description;
    int importance = 0;
    bool showsBadge = false;
    bool enablesLights = false;
    bool enablesVibration = false;
    bool bypassesDoNotDisturb = false;
    int lockScreenVisibility = 0;
    LB_RECORD(StoredChannel, id, name, description, importance, showsBadge, enablesLights, enablesVibration,
              bypassesDoNotDisturb, lockScreenVisibility)
};

struct StoredNotification {
    std::optional<int> id;
    std::string channelId;
    std::string title;
    std::string text;
    std::string largeIcon;
    std::optional<LocalDateTime> fireTime;
    LB_RECORD(StoredNotification, id, channelId, title, text, largeIcon, fireTime)
};

struct StoredNotificationList {
    std::optional<int> nextId; // absent in lists of older games: they go on after their largest id
    std::vector<StoredChannel> channels;
    std::vector<StoredNotification> scheduled;
    LB_RECORD(StoredNotificationList, nextId, channels, scheduled)
};

StoredChannel ToStored(const NotificationChannel& channel)
{
    return { channel.id,
             channel.name,
             channel.description,
             channel.importance,
             channel.showsBadge,
             channel.enablesLights,
             channel.enablesVibration,
             channel.bypassesDoNotDisturb,
             channel.lockScreenVisibility };
}

NotificationChannel FromStored(const StoredChannel& stored)
{
    return { stored.id.value_or(""),
             stored.name,
             stored.description,
             stored.importance,
             stored.showsBadge,
             stored.enablesLights,
             stored.enablesVibration,
             stored.bypassesDoNotDisturb,
             stored.lockScreenVisibility };
}

StoredNotification ToStored(const DesktopNotificationService::Entry& entry)
{
    const LocalNotification& n = entry.notification;
    return { entry.id, n.channelId, n.title, n.text, n.largeIcon, n.fireTime };
}

// What is wrong with a list that read as JSON of the right shape, as "/path: expected ...", or
// nothing when it can be used.
std::string ProblemOf(const StoredNotificationList& list)
{
    if (list.nextId && *list.nextId < 1)
        return "/nextId: expected an integer from 1 to " + std::to_string(INT_MAX);
    for (size_t i = 0; i < list.channels.size(); ++i)
        if (!list.channels[i].id)
            return "/channels/" + std::to_string(i) + "/id: expected a string";
    for (size_t i = 0; i < list.scheduled.size(); ++i) {
        const StoredNotification& entry = list.scheduled[i];
        const std::string path = "/scheduled/" + std::to_string(i);
        if (!entry.id || *entry.id < 1)
            return path + "/id: expected an integer from 1 to " + std::to_string(INT_MAX);
        if (!entry.fireTime)
            return path + "/fireTime: expected a local date and time";
    }
    return {};
}

// notify-send children that have not been reaped yet. Only the main loop starts them, but the lock
// keeps the list sound should a tool call in from elsewhere.
std::mutex childrenMutex;
std::vector<pid_t> children;

// Drops children that have ended, without blocking. With WNOHANG waitpid returns 0 while the child
// is still running, its pid once it has ended, and -1 on an error such as a child already reaped;
// the last two leave the list.
void ReapFinishedChildren()
{
    std::lock_guard lock(childrenMutex);
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path file, const LocalDateTime& now,
                                                       Presenter presenter)
    : file(std::move(file)), presenter(presenter ? std::move(presenter) : Presenter(ShowWithNotifySend))
{
    Read(now);
}

// Does not wait: a child still running stays in the shared list for a later reap.
DesktopNotificationService::~DesktopNotificationService() { ReapFinishedChildren(); }

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    auto existing = std::find_if(channels.begin(), channels.end(),
                                 [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (existing != channels.end()) {
        // Registering the same channel again, as a game may do at each start, costs no file write.
        if (*existing == channel)
            return;
        *existing = channel;
    } else {
        channels.push_back(channel);
    }
    Write();
}

int DesktopNotificationService::Schedule(const LocalNotification& notification)
{
    const int id = TakeNextId();
    scheduled.push_back({ id, notification });
    Write();
    return id;
}

void DesktopNotificationService::Cancel(int notificationId)
{
    const size_t removed =
        std::erase_if(scheduled, [notificationId](const Entry& entry) { return entry.id == notificationId; });
    if (removed > 0)
        Write();
}

void DesktopNotificationService::CancelAll()
{
    if (scheduled.empty())
        return;
    scheduled.clear();
    Write();
}

// Shows what has fallen due, in order of time. Entries are first moved to a local list, so the
// presenter runs when the scheduled list is already final and saved.
void DesktopNotificationService::Update(const LocalDateTime& now)
{
    ReapFinishedChildren();
    const long long nowSeconds = now.ToEpochSeconds();
    std::vector<Entry> due;
    std::erase_if(scheduled, [&](const Entry& entry) {
        // A time equal to now is due: an entry for 12:00:00 fires at 12:00:00, not a second later.
        if (entry.notification.fireTime.ToEpochSeconds() > nowSeconds)
            return false;
        due.push_back(entry);
        return true;
    });
    if (due.empty())
        return;
    // Stable, so entries with the same time keep the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.notification.fireTime.ToEpochSeconds() < b.notification.fireTime.ToEpochSeconds();
    });
    // The list is written first: a notification is shown at most once, even if the game stops now.
    Write();
    for (const Entry& entry : due)
        if (!presenter(entry.notification) && !hasWarnedAboutShowing) {
            hasWarnedAboutShowing = true;
            Log::Warning("Could not show a notification through notify-send");
        }
}

void DesktopNotificationService::Read(const LocalDateTime& now)
{
    PrivateFiles::ReadResult read = PrivateFiles::Read(file, JsonLimits::MaxBytes);
    if (!read.result.isOk) {
        Log::Warning("Notification list unreadable, starting a new one: " + file.string() + " (" + read.result.error +
                     ")");
        return;
    }
    if (!read.text)
        return; // no list yet
    const std::optional<StoredNotificationList> list =
        FromJsonText<StoredNotificationList>(*read.text, ReadMode::Strict);
    read.text.reset();
    const std::string problem =
        list ? ProblemOf(*list) : "not a notification list (valid JSON, an object, members of their types)";
    if (!problem.empty()) {
        // The damaged list is kept for whoever wants to look at it; the reminders it held are lost
        // either way, as nothing could show them.
        std::string error;
        const std::filesystem::path aside = PrivateFiles::KeepAside(file, error);
        Log::Warning("Notification list unreadable, starting a new one: " + file.string() + " (" +
                     Abbreviate(problem, 240) + ")" +
                     (aside.empty() ? "; it could not be kept aside: " + error : "; kept it as " + aside.string()));
        return;
    }
    channels.clear();
    for (const StoredChannel& channel : list->channels)
        channels.push_back(FromStored(channel));
    scheduled.clear();
    long long highestId = 0;
    size_t stale = 0;
    for (const StoredNotification& stored : list->scheduled) {
        highestId = std::max<long long>(highestId, *stored.id);
        if (stored.fireTime->ToEpochSeconds() < now.ToEpochSeconds()) {
            ++stale;
            continue;
        }
        scheduled.push_back(
            { *stored.id, { stored.channelId, stored.title, stored.text, stored.largeIcon, *stored.fireTime } });
    }
    // The stored next identifier goes on counting (identifiers still scheduled are skipped when
    // one is taken); a list without one goes on after its largest, wrapping to 1 past the largest int.
    const long long next = list->nextId ? *list->nextId : highestId + 1;
    nextId = next > INT_MAX ? 1 : static_cast<int>(next);
    if (stale > 0)
        Write();
}

int DesktopNotificationService::TakeNextId()
{
    // Identifiers count up and wrap to 1 after the largest int, skipping those still scheduled; at
    // most every scheduled entry can be in the way, so the search ends.
    int id = nextId;
    for (size_t tries = 0; tries <= scheduled.size(); ++tries) {
        const bool isInUse =
            std::any_of(scheduled.begin(), scheduled.end(), [id](const Entry& entry) { return entry.id == id; });
        if (!isInUse)
            break;
        id = id == INT_MAX ? 1 : id + 1;
    }
    nextId = id == INT_MAX ? 1 : id + 1;
    return id;
}

void DesktopNotificationService::Write()
{
    StoredNotificationList list;
    list.nextId = nextId;
    for (const NotificationChannel& channel : channels)
        list.channels.push_back(ToStored(channel));
    for (const Entry& entry : scheduled)
        list.scheduled.push_back(ToStored(entry));

    const PrivateFiles::Result written = PrivateFiles::WriteAtomically(file, ToJsonText(list) + "\n");
    if (!written.isOk && !hasWarnedAboutWriting) {
        hasWarnedAboutWriting = true;
        Log::Warning("Could not write the notification list: " + file.string() + " (" + written.error + ")");
    }
}

std::vector<std::string> DesktopNotificationService::NotifySendArguments(const LocalNotification& notification)
{
    std::vector<std::string> arguments{ "notify-send", "--app-name=Lanternbrook", "--urgency=normal" };
    if (!notification.largeIcon.empty())
        arguments.push_back("--icon=" + notification.largeIcon);
    // Ends the options, so a title such as "-5 degrees" is taken as text and not as a switch.
    arguments.push_back("--");
    arguments.push_back(notification.title);
    arguments.push_back(notification.text);
    return arguments;
}

bool DesktopNotificationService::ShowWithNotifySend(const LocalNotification& notification)
{
    ReapFinishedChildren();
    std::vector<std::string> arguments = NotifySendArguments(notification);
    // The pointers refer into the strings of arguments, which must stay unchanged until the spawn
    // call returns. The list ends with the null pointer that exec-style calls expect.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The command is looked up on PATH and run directly, without a shell, so quotes or dollar
    // signs in the text need no escaping. Success means that the process was started, not that the
    // notification appeared.
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // Taken only now because ReapFinishedChildren locks the same mutex, which is not recursive.
    std::lock_guard lock(childrenMutex);
    children.push_back(pid);
    return true;
}

// Blocks until every listed child has ended. The lock is held throughout, so another thread that
// wants to reap or add a child waits as well.
void DesktopNotificationService::WaitForNotifySend()
{
    std::lock_guard lock(childrenMutex);
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    children.clear();
}

// For "/home/game/main.save" this gives "/home/game/notifications.json"; two saves in one folder
// share the file.
std::filesystem::path DesktopNotificationService::FileBesideStore(const std::filesystem::path& storePath)
{
    return storePath.parent_path() / "notifications.json";
}

} // namespace Engine
