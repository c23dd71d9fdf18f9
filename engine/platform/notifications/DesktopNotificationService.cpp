#include "engine/platform/notifications/DesktopNotificationService.h"

#include "engine/core/Abbreviate.h"
#include "engine/core/Log.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonLimits.h"
#include "engine/platform/PrivateFiles.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <mutex>

extern char** environ;

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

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

// Members of the list's JSON, read strictly: the file is written by the game alone, so a member of
// the wrong type means the file was damaged, and the whole list is then unreadable.
struct ListReader {
    std::string problem; // the first member that did not fit, as "/path: expected ..."

    bool Fail(const std::string& path, const std::string& expected)
    {
        if (problem.empty())
            problem = path + ": expected " + expected;
        return false;
    }
    bool String(const Json& object, const char* name, const std::string& path, std::string& value, bool isRequired)
    {
        const auto member = object.find(name);
        if (member == object.end())
            return !isRequired || Fail(path + "/" + name, "a string");
        if (!member->is_string())
            return Fail(path + "/" + name, "a string");
        value = member->get_ref<const std::string&>();
        return true;
    }
    bool Int(const Json& object, const char* name, const std::string& path, int& value, long long lowest)
    {
        const auto member = object.find(name);
        if (member == object.end())
            return true;
        const bool isInRange =
            member->is_number_unsigned()
                ? member->get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX) &&
                      static_cast<long long>(member->get<unsigned long long>()) >= lowest
                : member->is_number_integer() && member->get<long long>() >= lowest && member->get<long long>() <= INT_MAX;
        if (!isInRange)
            return Fail(path + "/" + name, "an integer from " + std::to_string(lowest) + " to " + std::to_string(INT_MAX));
        value = static_cast<int>(member->get<long long>());
        return true;
    }
    bool Bool(const Json& object, const char* name, const std::string& path, bool& value)
    {
        const auto member = object.find(name);
        if (member == object.end())
            return true;
        if (!member->is_boolean())
            return Fail(path + "/" + name, "a boolean");
        value = member->get<bool>();
        return true;
    }
    const Json* Array(const Json& object, const char* name)
    {
        const auto member = object.find(name);
        if (member == object.end())
            return nullptr;
        if (!member->is_array()) {
            Fail(std::string("/") + name, "an array");
            return nullptr;
        }
        return &*member;
    }
};

bool ChannelFromJson(const Json& json, const std::string& path, ListReader& reader, NotificationChannel& channel)
{
    if (!json.is_object())
        return reader.Fail(path, "a channel object");
    return reader.String(json, "id", path, channel.id, true) && reader.String(json, "name", path, channel.name, false) &&
           reader.String(json, "description", path, channel.description, false) &&
           reader.Int(json, "importance", path, channel.importance, INT_MIN) &&
           reader.Bool(json, "showsBadge", path, channel.showsBadge) &&
           reader.Bool(json, "enablesLights", path, channel.enablesLights) &&
           reader.Bool(json, "enablesVibration", path, channel.enablesVibration) &&
           reader.Bool(json, "bypassesDoNotDisturb", path, channel.bypassesDoNotDisturb) &&
           reader.Int(json, "lockScreenVisibility", path, channel.lockScreenVisibility, INT_MIN);
}

Json EntryToJson(const DesktopNotificationService::Entry& entry)
{
    const LocalNotification& n = entry.notification;
    return Json{ { "id", entry.id },           { "channelId", n.channelId }, { "title", n.title },
                 { "text", n.text },           { "largeIcon", n.largeIcon },
                 { "fireTime", n.fireTime.ToString() } };
}

bool EntryFromJson(const Json& json, const std::string& path, ListReader& reader,
                   DesktopNotificationService::Entry& entry)
{
    if (!json.is_object())
        return reader.Fail(path, "a notification object");
    if (!json.contains("id"))
        return reader.Fail(path + "/id", "an identifier");
    LocalNotification& n = entry.notification;
    std::string fireTime;
    if (!reader.Int(json, "id", path, entry.id, 1) || !reader.String(json, "channelId", path, n.channelId, false) ||
        !reader.String(json, "title", path, n.title, false) || !reader.String(json, "text", path, n.text, false) ||
        !reader.String(json, "largeIcon", path, n.largeIcon, false) ||
        !reader.String(json, "fireTime", path, fireTime, true))
        return false;
    const auto parsed = LocalDateTime::Parse(fireTime);
    if (!parsed)
        return reader.Fail(path + "/fireTime", "a local date and time");
    n.fireTime = *parsed;
    return true;
}

// notify-send children that have not been reaped yet. Only the main loop starts them, but the lock
// keeps the list sound should a tool call in from elsewhere.
std::mutex childrenMutex;
std::vector<pid_t> children;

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

DesktopNotificationService::~DesktopNotificationService() { ReapFinishedChildren(); }

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    auto existing = std::find_if(channels.begin(), channels.end(),
                                 [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (existing != channels.end()) {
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

void DesktopNotificationService::Update(const LocalDateTime& now)
{
    ReapFinishedChildren();
    const long long nowSeconds = now.ToEpochSeconds();
    std::vector<Entry> due;
    std::erase_if(scheduled, [&](const Entry& entry) {
        if (entry.notification.fireTime.ToEpochSeconds() > nowSeconds)
            return false;
        due.push_back(entry);
        return true;
    });
    if (due.empty())
        return;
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
    JsonDocumentResult parsed = ParseJsonDocument(*read.text);
    read.text.reset();
    ListReader reader;
    std::vector<NotificationChannel> readChannels;
    std::vector<Entry> readEntries;
    long long highestId = 0;
    int storedNextId = 1;
    size_t stale = 0;
    if (!parsed.IsOk()) {
        reader.problem = parsed.Describe();
    } else if (!parsed.value.is_object()) {
        reader.Fail("/", "an object");
    } else if (reader.Int(parsed.value, "nextId", "", storedNextId, 1)) {
        if (const Json* list = reader.Array(parsed.value, "channels"))
            for (size_t i = 0; i < list->size() && reader.problem.empty(); ++i) {
                NotificationChannel channel;
                if (ChannelFromJson((*list)[i], "/channels/" + std::to_string(i), reader, channel))
                    readChannels.push_back(std::move(channel));
            }
        if (const Json* list = reader.Array(parsed.value, "scheduled"))
            for (size_t i = 0; i < list->size() && reader.problem.empty(); ++i) {
                Entry entry;
                if (!EntryFromJson((*list)[i], "/scheduled/" + std::to_string(i), reader, entry))
                    break;
                highestId = std::max<long long>(highestId, entry.id);
                if (entry.notification.fireTime.ToEpochSeconds() < now.ToEpochSeconds())
                    ++stale;
                else
                    readEntries.push_back(std::move(entry));
            }
    }
    if (!reader.problem.empty()) {
        // The damaged list is kept for whoever wants to look at it; the reminders it held are lost
        // either way, as nothing could show them.
        std::string error;
        const std::filesystem::path aside = PrivateFiles::KeepAside(file, error);
        Log::Warning("Notification list unreadable, starting a new one: " + file.string() + " (" +
                     Abbreviate(reader.problem, 240) + ")" +
                     (aside.empty() ? "; it could not be kept aside: " + error : "; kept it as " + aside.string()));
        return;
    }
    channels = std::move(readChannels);
    scheduled = std::move(readEntries);
    // The stored next identifier goes on counting (identifiers still scheduled are skipped when
    // one is taken); a list without one goes on after its largest, wrapping to 1 past the largest int.
    const long long next = parsed.value.contains("nextId") ? storedNextId : highestId + 1;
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
    Json json = Json::object();
    json["nextId"] = nextId;
    json["channels"] = Json::array();
    for (const NotificationChannel& channel : channels)
        json["channels"].push_back(ChannelToJson(channel));
    json["scheduled"] = Json::array();
    for (const Entry& entry : scheduled)
        json["scheduled"].push_back(EntryToJson(entry));

    const PrivateFiles::Result written = PrivateFiles::WriteAtomically(file, json.dump(2) + "\n");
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
    arguments.push_back("--");
    arguments.push_back(notification.title);
    arguments.push_back(notification.text);
    return arguments;
}

bool DesktopNotificationService::ShowWithNotifySend(const LocalNotification& notification)
{
    ReapFinishedChildren();
    std::vector<std::string> arguments = NotifySendArguments(notification);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    std::lock_guard lock(childrenMutex);
    children.push_back(pid);
    return true;
}

void DesktopNotificationService::WaitForNotifySend()
{
    std::lock_guard lock(childrenMutex);
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    children.clear();
}

std::filesystem::path DesktopNotificationService::FileBesideStore(const std::filesystem::path& storePath)
{
    return storePath.parent_path() / "notifications.json";
}

} // namespace Engine
