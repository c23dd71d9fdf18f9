/*
 * Keeps channels and scheduled notifications in memory and mirrors them to a JSON file: the
 * constructor reads it, and each change to either list rewrites it whole. Update takes the entries
 * whose time has come out of the list, saves, and hands them to the presenter, by default a
 * notify-send process that is started without waiting. Such processes are collected later from a
 * list shared by all service objects. Update therefore has to be called regularly, both to show
 * notifications and to reap finished children.
 */
#include "engine/platform/notifications/DesktopNotificationService.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

// posix_spawnp takes the environment explicitly; passing this one lets the child inherit ours.
extern char** environ;

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The keys must match those in ChannelFromJson. A key missing there would be written but silently
// lost on the next load.
Json ChannelToJson(const NotificationChannel& channel)
{
    return Json{ { "id", channel.id },
                 { "name", channel.name },
                 { "description", channel.description },
                 { "importance", channel.importance },
                 { "showsBadge", channel.showsBadge },
                 { "enablesLights", channel.enablesLights },
                 { "enablesVibration", channel.enablesVibration },
                 { "bypassesDoNotDisturb", channel.bypassesDoNotDisturb },
                 { "lockScreenVisibility", channel.lockScreenVisibility } };
}

// Only the id is required: at() throws without it, while value() falls back to a default, so files
// lacking the other fields still load. A field of the wrong type throws too.
NotificationChannel ChannelFromJson(const Json& json)
{
    NotificationChannel channel;
    channel.id = json.at("id").get<std::string>();
    channel.name = json.value("name", std::string());
    channel.description = json.value("description", std::string());
    channel.importance = json.value("importance", 0);
    channel.showsBadge = json.value("showsBadge", false);
    channel.enablesLights = json.value("enablesLights", false);
    channel.enablesVibration = json.value("enablesVibration", false);
    channel.bypassesDoNotDisturb = json.value("bypassesDoNotDisturb", false);
    channel.lockScreenVisibility = json.value("lockScreenVisibility", 0);
    return channel;
}

Json EntryToJson(const DesktopNotificationService::Entry& entry)
{
    const LocalNotification& n = entry.notification;
    return Json{ { "id", entry.id },           { "channelId", n.channelId }, { "title", n.title },
                 { "text", n.text },           { "largeIcon", n.largeIcon },
                 { "fireTime", n.fireTime.ToString() } };
}

DesktopNotificationService::Entry EntryFromJson(const Json& json)
{
    DesktopNotificationService::Entry entry;
    entry.id = json.at("id").get<int>();
    LocalNotification& n = entry.notification;
    n.channelId = json.value("channelId", std::string());
    n.title = json.value("title", std::string());
    n.text = json.value("text", std::string());
    n.largeIcon = json.value("largeIcon", std::string());
    const auto fireTime = LocalDateTime::Parse(json.at("fireTime").get<std::string>());
    // Thrown as a JSON exception so that the single catch in Read handles a bad time just like
    // malformed JSON.
    if (!fireTime)
        throw Json::other_error::create(501, "fireTime is not a local date and time", nullptr);
    n.fireTime = *fireTime;
    return entry;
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
    // The counter is saved with the list, so an id is not given out again after a restart and an
    // old id cannot cancel a newer notification.
    const int id = nextId++;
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
    std::error_code error;
    // No file is the normal first start, so it passes without a warning. The error code overload
    // keeps exists from throwing.
    if (!std::filesystem::exists(file, error))
        return;
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        const Json json = Json::parse(text.str());
        // Channels and entries are collected in locals first, so a bad item throws before the
        // members are touched.
        std::vector<NotificationChannel> readChannels;
        for (const Json& channel : json.value("channels", Json::array()))
            readChannels.push_back(ChannelFromJson(channel));
        std::vector<Entry> readEntries;
        int highestId = 0;
        size_t stale = 0;
        for (const Json& item : json.value("scheduled", Json::array())) {
            Entry entry = EntryFromJson(item);
            // Stale entries count as well, since their ids have been given out too.
            highestId = std::max(highestId, entry.id);
            // Strictly earlier than now is stale. An entry due at this very second is kept and
            // shown by the next Update.
            if (entry.notification.fireTime.ToEpochSeconds() < now.ToEpochSeconds())
                ++stale;
            else
                readEntries.push_back(std::move(entry));
        }
        channels = std::move(readChannels);
        scheduled = std::move(readEntries);
        // Takes the largest candidate so that new ids lie above all ids in the file: with nextId 3
        // stored but an entry with id 7, the next is 8. The last 1 keeps ids positive.
        nextId = std::max({ json.value("nextId", 1), highestId + 1, 1 });
        // Written back only when something was dropped, and after nextId is set, because Write
        // stores it.
        if (stale > 0)
            Write();
    } catch (const nlohmann::json::exception& failure) {
        Log::Warning("Notification list unreadable, starting a new one: " + file.string() + " (" + failure.what() +
                     ")");
    }
}

// Writes the whole state to a temporary file in the same folder and renames it over the real one,
// so a run that stops halfway leaves the previous list in place. Failures are not returned to the
// caller; the lists in memory stay as they are and the next change tries again.
void DesktopNotificationService::Write()
{
    Json json = Json::object();
    json["nextId"] = nextId;
    json["channels"] = Json::array();
    for (const NotificationChannel& channel : channels)
        json["channels"].push_back(ChannelToJson(channel));
    json["scheduled"] = Json::array();
    for (const Entry& entry : scheduled)
        json["scheduled"].push_back(EntryToJson(entry));

    std::error_code error;
    // The result is not tested here: if the folder is missing, opening the temporary file fails
    // and is handled below.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    bool isWritten = false;
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << json.dump(2) << '\n';
        // Flushed before the test, since buffered data could otherwise fail only on closing. The
        // enclosing block closes the file before it is renamed.
        stream.flush();
        isWritten = static_cast<bool>(stream);
    }
    if (isWritten) {
        std::filesystem::rename(temporary, file, error);
        isWritten = !error;
    }
    if (!isWritten) {
        // Clears away a partial temporary file. The error is ignored, as the file may never have
        // been created.
        std::filesystem::remove(temporary, error);
        if (!hasWarnedAboutWriting) {
            hasWarnedAboutWriting = true;
            Log::Warning("Could not write the notification list: " + file.string());
        }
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
