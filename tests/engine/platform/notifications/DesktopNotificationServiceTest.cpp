/*
 * Runs the notification service on a list file in a temporary folder, with the clock passed in as
 * text, so no test has to wait for real time. Constructing a second service on the same file plays
 * the part of a restart, and a callback collects the titles shown. The tests follow a reminder
 * from scheduling through storage to being shown, dropped or cancelled, and cover damaged,
 * unwritable and linked files. The NotifySendTest cases check separately how a reminder becomes
 * the arguments of an external program.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/notifications/DesktopNotificationService.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using Engine::DesktopNotificationService;
using Engine::LocalDateTime;
using Engine::LocalNotification;
using ::testing::ElementsAre;

// The parse result is dereferenced unchecked, so the text has to be a valid date and time; seconds
// may be left out.
LocalDateTime At(const char* text) { return *LocalDateTime::Parse(text); }

LocalNotification Reminder(const char* title, const char* fireTime)
{
    return { "androidNotif1", title, "The lanterns miss you.", "icon_login_reminder", At(fireTime) };
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class DesktopNotificationServiceTest : public ::testing::Test {
protected:
    DesktopNotificationServiceTest() : folder(Testing::MakeTempFolder("notifications")) {}
    ~DesktopNotificationServiceTest() override { std::filesystem::remove_all(folder); }

    // The given time decides which stored reminders are already overdue and dropped on opening.
    // The callback captures the fixture and returns true to report the reminder as shown, so the
    // service must not outlive the test.
    DesktopNotificationService Open(const char* now)
    {
        return DesktopNotificationService(folder / "notifications.json", At(now), [this](const LocalNotification& n) {
            shown.push_back(n.title);
            return true;
        });
    }

    std::filesystem::path folder;
    // Shared by all services opened through Open in one test, so it also reveals a reminder shown
    // again after a restart.
    std::vector<std::string> shown;
    Engine::LogCapture log;
};

TEST_F(DesktopNotificationServiceTest, ScheduledNotificationsSurviveARestartAndIdsKeepCounting)
{
    {
        DesktopNotificationService service = Open("2026-06-01T10:00");
        EXPECT_EQ(service.Schedule(Reminder("one", "2026-06-02T18:00")), 1);
        EXPECT_EQ(service.Schedule(Reminder("two", "2026-06-03T06:00")), 2);
        // Cancelling the lower id leaves a gap: after the restart the list holds just 2, and the
        // next id must be 3 and not the freed 1.
        service.Cancel(1);
    }
    DesktopNotificationService reopened = Open("2026-06-01T11:00");
    ASSERT_EQ(reopened.GetScheduled().size(), 1u);
    EXPECT_EQ(reopened.GetScheduled()[0].id, 2);
    EXPECT_EQ(reopened.GetScheduled()[0].notification, Reminder("two", "2026-06-03T06:00"));
    EXPECT_EQ(reopened.Schedule(Reminder("three", "2026-06-04T18:00")), 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopNotificationServiceTest, DueNotificationsAreShownOnceInFireTimeOrder)
{
    DesktopNotificationService service = Open("2026-06-01T10:00");
    service.Schedule(Reminder("later", "2026-06-01T10:02"));
    service.Schedule(Reminder("sooner", "2026-06-01T10:01"));
    service.Schedule(Reminder("tomorrow", "2026-06-02T10:00"));
    // One second before the first reminder is due at 10:01, so nothing may be shown yet.
    service.Update(At("2026-06-01T10:00:59"));
    EXPECT_TRUE(shown.empty());
    // Jumps past both due times at once. The order then has to come from the fire times, since
    // "later" was scheduled first. The second update must not show either of them again.
    service.Update(At("2026-06-01T10:05"));
    service.Update(At("2026-06-01T10:06"));
    EXPECT_THAT(shown, ElementsAre("sooner", "later"));
    ASSERT_EQ(service.GetScheduled().size(), 1u);
    // What was shown is gone from the file too.
    EXPECT_EQ(Open("2026-06-01T10:07").GetScheduled().size(), 1u);
}

TEST_F(DesktopNotificationServiceTest, NotificationsThatFellDueWhileTheGameWasClosedAreDropped)
{
    {
        DesktopNotificationService service = Open("2026-06-01T10:00");
        service.Schedule(Reminder("missed", "2026-06-02T18:00"));
        service.Schedule(Reminder("coming", "2026-06-04T18:00"));
    }
    // The restart falls between the two fire times: "missed" was due the evening before and
    // "coming" is due the next day.
    DesktopNotificationService reopened = Open("2026-06-03T09:00");
    reopened.Update(At("2026-06-03T09:00"));
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(reopened.GetScheduled().size(), 1u);
    EXPECT_EQ(reopened.GetScheduled()[0].notification.title, "coming");
}

TEST_F(DesktopNotificationServiceTest, AnUnreadableFileStartsANewListWithOneWarning)
{
    std::ofstream(folder / "notifications.json") << "{ not json";
    DesktopNotificationService service = Open("2026-06-01T10:00");
    EXPECT_TRUE(service.GetScheduled().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Notification list unreadable, starting a new one: "), 1);
    EXPECT_EQ(service.Schedule(Reminder("one", "2026-06-02T18:00")), 1);
    // Read while the service is still alive, so the list must be written by Schedule itself and
    // not put off until the service is destroyed.
    EXPECT_NE(ReadFile(folder / "notifications.json").find("\"one\""), std::string::npos);
}

TEST_F(DesktopNotificationServiceTest, ADamagedListIsKeptAsideWholeAndAnyOtherListIsRead)
{
    // Lies after the time passed to Open below, so a valid entry is not dropped as overdue and the
    // count depends on the parsing alone.
    const std::string due = R"("fireTime": "2026-06-05T18:00:00")";
    struct Case {
        const char* name;
        std::string text;
        int scheduled; // -1: the list is damaged
    };
    // A wrong type, a missing required member or a value out of range condemns the whole list, not
    // just the entry. 2147483648 is one more than a 32-bit int can hold. Unknown members are
    // tolerated if they are readable, but 1e999 is too large for a double and spoils the list even
    // inside a member the game does not know.
    const std::vector<Case> cases = {
        { "a list", R"([])", -1 },
        { "no next id", R"({"nextId": 0})", -1 },
        { "a next id as text", R"({"nextId": "3"})", -1 },
        { "a next id past the largest int", R"({"nextId": 2147483648})", -1 },
        { "a channel without id", R"({"channels": [{"name": "reminders"}]})", -1 },
        { "channels as an object", R"({"channels": {}})", -1 },
        { "a notification without fire time", R"({"scheduled": [{"id": 1}]})", -1 },
        { "a notification without id", "{\"scheduled\": [{" + due + "}]}", -1 },
        { "a negative id", "{\"scheduled\": [{\"id\": -3, " + due + "}]}", -1 },
        { "a date that does not exist", R"({"scheduled": [{"id": 1, "fireTime": "2026-02-30T10:00:00"}]})", -1 },
        { "a title that is a number", "{\"scheduled\": [{\"id\": 1, \"title\": 5, " + due + "}]}", -1 },
        { "an unknown member with a number out of range", "{\"later\": [1e999], \"scheduled\": []}", -1 },
        { "members of later games", "{\"nextId\": 9, \"sound\": {\"a\": [1, null]}, \"scheduled\": [{\"id\": 7, "
                                    "\"badge\": 2, " +
                                        due + "}]}",
          1 },
        { "an empty object", "{}", 0 },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Emptied for each case, so that the count of files kept aside below refers to this case
        // alone.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "notifications.json") << item.text;
        // A capture of its own for each case, so the expected count of one warning does not add up
        // over the loop.
        Engine::LogCapture caseLog;
        DesktopNotificationService service = Open("2026-06-01T10:00");
        std::vector<std::filesystem::path> aside;
        // The end of the name is left open, so the file is found by its prefix.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("notifications.json.unreadable-"))
                aside.push_back(entry.path());
        if (item.scheduled < 0) {
            EXPECT_EQ(caseLog.Count(Engine::LogLevel::Warning, "Notification list unreadable, starting a new one: "), 1);
            ASSERT_EQ(aside.size(), 1u);
            // The copy must match the damaged text exactly, so nothing the player had is lost when
            // the new list is written.
            EXPECT_EQ(ReadFile(aside[0]), item.text);
            EXPECT_TRUE(service.GetScheduled().empty());
            EXPECT_EQ(service.Schedule(Reminder("fresh", "2026-06-02T18:00")), 1);
        } else {
            EXPECT_TRUE(caseLog.Lines().empty());
            EXPECT_TRUE(aside.empty());
            EXPECT_EQ(service.GetScheduled().size(), static_cast<size_t>(item.scheduled));
        }
    }
    // The stored next id goes on counting past the one still scheduled.
    std::ofstream(folder / "notifications.json") << cases[cases.size() - 2].text;
    // The second case from the end is the one with members of later games: its next id is 9 and
    // its one reminder has id 7, so the answer is 9 and not 8. A case added at the end of the
    // table would shift this index.
    EXPECT_EQ(Open("2026-06-01T10:00").Schedule(Reminder("next", "2026-06-02T18:00")), 9);
}

TEST_F(DesktopNotificationServiceTest, AFileThatCannotBeWrittenWarnsOnceAndTheServiceGoesOnInMemory)
{
    // A regular file in the place of the parent folder makes the write fail whatever the
    // permissions are, even when the tests run as root.
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    DesktopNotificationService service(folder / "blocker" / "notifications.json", At("2026-06-01T10:00"),
                                       [](const LocalNotification&) { return true; });
    EXPECT_EQ(service.Schedule(Reminder("one", "2026-06-02T18:00")), 1);
    EXPECT_EQ(service.Schedule(Reminder("two", "2026-06-02T18:00")), 2);
    service.Cancel(1);
    // Two schedules and a cancel each change the list, yet the failure is reported a single time.
    // The ids and the cancel still work from memory.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Could not write the notification list: "), 1);
    EXPECT_EQ(service.GetScheduled().size(), 1u);
}

TEST_F(DesktopNotificationServiceTest, RegisteringTheSameChannelAgainChangesNothing)
{
    DesktopNotificationService service = Open("2026-06-01T10:00");
    Engine::NotificationChannel channel{ "androidNotif1", "playreminder", "Reminds the player to play the game", 4 };
    service.RegisterChannel(channel);
    service.RegisterChannel(channel);
    EXPECT_THAT(service.GetChannels(), ElementsAre(channel));
    // The second service reads the channel back from the file, which shows that it was stored once
    // and with all its fields.
    EXPECT_THAT(Open("2026-06-01T10:00").GetChannels(), ElementsAre(channel));
}

TEST(NotifySendTest, TextsAreArgumentsOfTheirOwnAfterTheEndOfOptions)
{
    // The title looks like an option and both texts contain shell syntax. The title must land
    // after "--", where it is plain text to the program, and each text must stay one unaltered
    // argument.
    const LocalNotification notification{ "androidNotif1", "--help; rm -rf ~", "$(reboot) `id`", "icon_login_reminder",
                                          At("2026-06-02T18:00") };
    EXPECT_THAT(DesktopNotificationService::NotifySendArguments(notification),
                ElementsAre("notify-send", "--app-name=Lanternbrook", "--urgency=normal", "--icon=icon_login_reminder",
                            "--", "--help; rm -rf ~", "$(reboot) `id`"));
}

// Runs the real launcher against a stand-in notify-send on PATH that writes down its arguments.
TEST(NotifySendTest, TheLauncherStartsTheProgramWithoutAShell)
{
    const std::filesystem::path folder = Testing::MakeTempFolder("notify-send");
    const std::filesystem::path record = folder / "arguments.txt";
    {
        // The inner block closes the script before it is run: that flushes the text, and Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream script(folder / "notify-send");
        // Writes one argument per line without the program's name. The interpreter has an absolute
        // path, so it is found even though PATH is replaced below.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n";
    }
    std::filesystem::permissions(folder / "notify-send", std::filesystem::perms::owner_all);
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", folder.c_str(), 1);
    const LocalNotification notification{ "androidNotif1", "Hi $(touch pwned)", "a; b", "", At("2026-06-02T18:00") };
    const bool started = DesktopNotificationService::ShowWithNotifySend(notification);
    // The launcher may return while the program is still running, so the record is complete only
    // after this wait.
    DesktopNotificationService::WaitForNotifySend();
    ::setenv("PATH", (folder / "empty").c_str(), 1);
    // PATH now names a folder that does not exist, so no program can be found, and the launcher
    // has to report this as false.
    const bool startedWithoutProgram = DesktopNotificationService::ShowWithNotifySend(notification);
    ::setenv("PATH", oldPath.c_str(), 1);

    EXPECT_TRUE(started);
    EXPECT_FALSE(startedWithoutProgram);
    // The icon is empty in this notification, so no --icon argument appears at all.
    EXPECT_EQ(ReadFile(record), "--app-name=Lanternbrook\n--urgency=normal\n--\nHi $(touch pwned)\na; b\n");
    // Had a shell expanded the title, touch would have created this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

TEST_F(DesktopNotificationServiceTest, IdentifiersWrapToOneAfterTheLargestIntSkippingThoseInUse)
{
    std::ofstream(folder / "notifications.json") << R"({"nextId": 2147483647, "channels": [], "scheduled": [
        {"id": 1, "title": "kept", "fireTime": "2026-06-05T18:00:00"}]})";
    // The stored next id is the largest int, which may still be handed out. Counting then starts
    // over at 1, finds it taken by "kept" and moves on to 2.
    DesktopNotificationService service = Open("2026-06-01T10:00");
    EXPECT_EQ(service.Schedule(Reminder("last", "2026-06-02T18:00")), 2147483647);
    EXPECT_EQ(service.Schedule(Reminder("wrapped", "2026-06-02T18:00")), 2); // 1 is still scheduled
    // A list whose largest id is the largest int goes on at 1 too.
    DesktopNotificationService reopened = Open("2026-06-01T10:00");
    reopened.Cancel(1);
    // Cancelling 1 has freed it, but counting goes on after the last id given, 2, and so yields 3.
    EXPECT_EQ(reopened.Schedule(Reminder("again", "2026-06-02T18:00")), 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopNotificationServiceTest, CancelAllTakesBackEveryReminderOfTheGame)
{
    DesktopNotificationService service = Open("2026-06-01T10:00");
    service.Schedule(Reminder("one", "2026-06-02T18:00"));
    service.Schedule(Reminder("two", "2026-06-03T18:00"));
    service.CancelAll();
    EXPECT_TRUE(service.GetScheduled().empty());
    // Opening the file again shows that the reminders are gone from the disk as well as from
    // memory.
    EXPECT_TRUE(Open("2026-06-01T10:00").GetScheduled().empty());
}

TEST_F(DesktopNotificationServiceTest, LinksAtTheListOrItsTemporaryFileAreNeverFollowed)
{
    const std::filesystem::path victim = folder / "victim.txt";
    std::ofstream(victim) << "precious";
    std::filesystem::permissions(victim, std::filesystem::perms(0644));
    // A link at the temporary name: the game writes a file of its own and leaves the target alone.
    std::filesystem::create_symlink(victim, folder / "notifications.json.tmp");
    {
        DesktopNotificationService service = Open("2026-06-01T10:00");
        service.Schedule(Reminder("one", "2026-06-02T18:00"));
    }
    EXPECT_EQ(ReadFile(victim), "precious");
    // Had the link at the temporary name been moved into place as it was, the list itself would
    // now be a link.
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "notifications.json"));
    EXPECT_EQ(std::filesystem::status(folder / "notifications.json").permissions(), std::filesystem::perms(0600));
    // A link at the list itself is not read through; the next write replaces the link, not its target.
    std::filesystem::remove(folder / "notifications.json");
    // create_symlink fails if the name is taken, which is why the list written above is removed
    // first.
    std::filesystem::create_symlink(victim, folder / "notifications.json");
    {
        DesktopNotificationService service = Open("2026-06-01T10:00");
        // The link counts as an unreadable list even though its target could be read, so the
        // service starts empty with the usual warning.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Notification list unreadable"), 1);
        service.Schedule(Reminder("two", "2026-06-02T18:00"));
    }
    EXPECT_EQ(ReadFile(victim), "precious");
    // The list gets mode 0600 when written, so a target still at 0644 shows that the mode was not
    // set through the link either.
    EXPECT_EQ(std::filesystem::status(victim).permissions(), std::filesystem::perms(0644));
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "notifications.json"));
}

} // namespace
