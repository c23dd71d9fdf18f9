// Feeds arbitrary text to the desktop notification service as if it were the notifications.json kept
// beside the save, and checks what comes out: a list that cannot be read is moved aside whole with
// one warning and the service starts empty; a list that can be read keeps only reminders still to
// come; a new reminder gets a positive id that no other reminder holds, even next to the largest int;
// what the service writes reads back as the same list without a word; and everything due is shown
// once, leaving the list empty.

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/platform/notifications/DesktopNotificationService.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::DesktopNotificationService;
using Engine::LocalDateTime;
using Engine::LocalNotification;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "notification list invariant broken: %s\n", what);
        std::abort();
    }
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SameEntries(const std::vector<DesktopNotificationService::Entry>& a,
                 const std::vector<DesktopNotificationService::Entry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.id == y.id && x.notification == y.notification;
    });
}

struct Fixture {
    std::filesystem::path folder;
    std::filesystem::path file;
    LocalDateTime now = *LocalDateTime::Parse("2026-06-01T10:00:00");
    LocalDateTime farFuture = *LocalDateTime::Parse("9999-12-31T23:59:59");
    std::vector<std::string> lines; // warnings and errors of the current run
    Engine::Subscription logSink;

    Fixture()
    {
        Engine::Log::SetStderrEnabled(false);
        logSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view message) {
            if (level != Engine::LogLevel::Info)
                lines.emplace_back(message);
        });
        // Every change of the list is flushed to disk: in memory (where there is a tmpfs) that costs
        // nothing, so the fuzzer tries many more inputs.
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        folder = base / ("lanternbrook-notification-fuzz-" + std::to_string(::getpid()));
        file = folder / "notifications.json";
        // The fixture is never destroyed (see LLVMFuzzerTestOneInput); its folder goes at exit.
        static std::filesystem::path folderAtExit;
        folderAtExit = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folderAtExit, ignored);
        });
    }

    void Reset()
    {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        std::filesystem::create_directories(folder);
        lines.clear();
    }

    std::vector<std::filesystem::path> KeptAside() const
    {
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("notifications.json.unreadable-"))
                aside.push_back(entry.path());
        return aside;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Never destroyed: the log may still call the fixture's sink while other statics go at exit.
    static Fixture& fixture = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fixture.Reset();
    std::ofstream(fixture.file, std::ios::binary) << text;

    int shown = 0;
    auto presenter = [&shown](const LocalNotification&) {
        ++shown;
        return true;
    };
    DesktopNotificationService service(fixture.file, fixture.now, presenter);
    const std::vector<std::filesystem::path> aside = fixture.KeptAside();
    const bool isUnreadable = !fixture.lines.empty();
    if (isUnreadable) {
        Require(fixture.lines.size() == 1, "an unreadable list costs one warning");
        Require(fixture.lines[0].starts_with("Notification list unreadable, starting a new one: "),
                "the warning says the list was unreadable");
        Require(aside.size() == 1 && ReadFile(aside[0]) == text, "the unreadable list is kept aside whole");
        Require(service.GetScheduled().empty() && service.GetChannels().empty(), "an unreadable list starts empty");
        Require(!std::filesystem::exists(fixture.file), "the unreadable list is moved, not copied");
    } else {
        Require(aside.empty(), "a list that reads is not kept aside");
    }
    for (const DesktopNotificationService::Entry& entry : service.GetScheduled()) {
        Require(entry.id >= 1, "ids are positive");
        Require(entry.notification.fireTime.ToEpochSeconds() >= fixture.now.ToEpochSeconds(),
                "reminders that fell due while the game was closed are dropped");
    }

    // Two new reminders: each gets a positive id that no other reminder holds.
    const LocalNotification reminder{ "androidNotif1", "Come back", "The lanterns miss you.", "icon_login_reminder",
                                      *LocalDateTime::Parse("2026-06-02T18:00:00") };
    for (int round = 0; round < 2; ++round) {
        const int id = service.Schedule(reminder);
        Require(id >= 1, "a new id is positive");
        const auto holders = std::count_if(service.GetScheduled().begin(), service.GetScheduled().end(),
                                           [id](const DesktopNotificationService::Entry& entry) { return entry.id == id; });
        Require(holders == 1, "a new id is held by no other reminder");
    }

    // What was written reads back as the same list, without a word.
    fixture.lines.clear();
    DesktopNotificationService reopened(fixture.file, fixture.now, presenter);
    Require(fixture.lines.empty(), "the written list reads without a warning");
    Require(SameEntries(reopened.GetScheduled(), service.GetScheduled()), "the written reminders read back");
    Require(reopened.GetChannels() == service.GetChannels(), "the written channels read back");

    // Everything is shown once when it falls due, and the list is then empty, on disk too.
    const size_t count = reopened.GetScheduled().size();
    reopened.Update(fixture.farFuture);
    reopened.Update(fixture.farFuture);
    Require(static_cast<size_t>(shown) == count, "every reminder is shown once");
    Require(reopened.GetScheduled().empty(), "shown reminders leave the list");
    Require(DesktopNotificationService(fixture.file, fixture.farFuture, presenter).GetScheduled().empty(),
            "shown reminders leave the file");
    Require(fixture.lines.empty(), "no warnings after the first read");
    return 0;
}
