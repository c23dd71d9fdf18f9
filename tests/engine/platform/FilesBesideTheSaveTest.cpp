/*
 * Plays a short session in a temporary folder and checks what it leaves on disk: folders must have
 * mode 0700 and files 0600, and a symbolic link planted at a path the game writes must leave its
 * target untouched. PlayOnce is the session the tests share, and ModeOf and ReadFile inspect the
 * result. The fixture owns the folder and the umask, which belongs to the whole process and so has
 * to be put back after each test.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/PrivateFiles.h"
#include "engine/platform/notifications/LocalNotificationService.h"
#include "engine/platform/sdk/AnalyticsSdk.h"
#include "engine/store/PreferenceStore.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Uses lstat, so a link reports its own mode and not its target's. A missing path gives 0, which
// fails any comparison with 0600 or 0700.
unsigned ModeOf(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Everything the game writes beside a save: the save and its journal, the reminder list and the
// outbox of the service SDKs.
void PlayOnce(const fs::path& save)
{
    // The store stays open until the function returns, so the -wal and -shm files are checked at
    // the end while it is still in use.
    Engine::StoreOpenResult opened = Engine::OpenPreferenceStore(save.string());
    // A failed ASSERT leaves PlayOnce only; the calling test goes on to its own checks.
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->SetInt("coins", 5);
    ASSERT_TRUE(opened.store->Save());
    // FindCurrent is dereferenced unchecked below, so the services must already exist and stay
    // alive through both calls.
    Engine::PlatformServices services(save.string());
    Engine::LocalNotificationService::FindCurrent()->Schedule(
        { "androidNotif1", "t", "x", "", *Engine::LocalDateTime::Parse("2099-01-01T10:00") });
    Engine::AnalyticsSdk::FindCurrent()->Initialize();
    EXPECT_EQ(ModeOf(save.string() + "-wal"), 0600u);
    EXPECT_EQ(ModeOf(save.string() + "-shm"), 0600u);
}

class FilesBesideTheSaveTest : public ::testing::Test {
protected:
    FilesBesideTheSaveTest() : folder(Testing::MakeTempFolder("beside-save")) {}
    ~FilesBesideTheSaveTest() override
    {
        ::umask(savedUmask);
        fs::remove_all(folder);
    }

    // A file that a planted link points at: it must keep its text and its mode.
    fs::path MakeVictim()
    {
        const fs::path victim = folder / "victim.txt";
        std::ofstream(victim) << "precious";
        fs::permissions(victim, fs::perms(0644));
        return victim;
    }

    fs::path folder;
    // umask returns the previous mask while setting the new one, so this initializer both saves
    // the old value and starts each test at 022.
    mode_t savedUmask = ::umask(022);
    Engine::LogCapture log;
};

TEST_F(FilesBesideTheSaveTest, FoldersAre0700AndFiles0600WhateverTheUmask)
{
    // Mask 0 takes no bits away, so a file created with default permissions would show up as 0666.
    // Mask 077 covers the strict end.
    for (const mode_t mask : { mode_t(0), mode_t(077) }) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        // Neither level exists yet, so the game has to create both, and the parent's mode is
        // checked as well. The names come out in decimal: umask0 and umask63.
        const fs::path data = folder / ("umask" + std::to_string(mask)) / "lanternbrook";
        PlayOnce(data / "save.db");
        EXPECT_EQ(ModeOf(data), 0700u);
        EXPECT_EQ(ModeOf(data.parent_path()), 0700u);
        EXPECT_EQ(ModeOf(data / "save.db"), 0600u);
        EXPECT_EQ(ModeOf(data / "notifications.json"), 0600u);
        EXPECT_EQ(ModeOf(data / "outbox"), 0700u);
        EXPECT_EQ(ModeOf(data / "outbox" / "analytics.jsonl"), 0600u);
    }
}

TEST_F(FilesBesideTheSaveTest, AnOutboxFromAnOlderRunIsRestrictedToThePlayer)
{
    fs::create_directories(folder / "outbox");
    std::ofstream(folder / "outbox" / "analytics.jsonl") << "{}\n";
    // Set explicitly, because the fixture's umask of 022 would have created the file as 0644.
    fs::permissions(folder / "outbox" / "analytics.jsonl", fs::perms(0666));
    ASSERT_TRUE(Engine::PrivateFiles::Append(folder / "outbox" / "analytics.jsonl", "{\"event\":1}\n").isOk);
    EXPECT_EQ(ModeOf(folder / "outbox" / "analytics.jsonl"), 0600u);
    EXPECT_EQ(ReadFile(folder / "outbox" / "analytics.jsonl"), "{}\n{\"event\":1}\n");
}

TEST_F(FilesBesideTheSaveTest, ALinkAtAnyPathTheGameWritesIsNeverFollowed)
{
    struct Case {
        const char* name;  // the name of the link, beside the save
        const char* error; // what opening the save then says; empty when the save opens
    };
    const Case cases[] = {
        { "save.db", "is a symbolic link, which the game never follows" },
        { "save.db-wal", "symbolic link" },
        { "save.db-shm", "symbolic link" },
        { "notifications.json", "" },
        { "notifications.json.tmp", "" },
        { "outbox/analytics.jsonl", "" },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case starts from an empty save folder, so a link or file of the previous case
        // cannot affect it. The victim lies outside that folder and is rewritten each time.
        fs::remove_all(folder / "save");
        fs::create_directories(folder / "save" / "outbox");
        const fs::path victim = MakeVictim();
        fs::create_symlink(victim, folder / "save" / item.name);
        const fs::path save = folder / "save" / "save.db";
        if (*item.error != '\0') {
            const Engine::StoreOpenResult opened = Engine::OpenPreferenceStore(save.string());
            EXPECT_EQ(opened.store, nullptr);
            EXPECT_THAT(opened.error, HasSubstr(item.error));
        } else {
            PlayOnce(save);
        }
        EXPECT_EQ(ReadFile(victim), "precious");
        // Catches a chmod that went through the link even though the text stayed the same.
        EXPECT_EQ(ModeOf(victim), 0644u);
    }
}

TEST_F(FilesBesideTheSaveTest, AnotherUserCanReadNoneOfIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become another user";
    const fs::path data = folder / "lanternbrook";
    PlayOnce(data / "save.db");
    // Root passes every permission check, so the check runs as an unprivileged user.
    fs::permissions(folder, fs::perms(0755));
    const fs::path control = MakeVictim(); // a file anyone may read, beside the save's folder
    const pid_t child = ::fork();
    // The child leaves through _exit, so it never runs the fixture's destructor, which would
    // delete the folder under the parent. Its exit codes are 0 for no file opened, 1 for one
    // opened, 3 for failing to change user and 4 for an unreachable folder.
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int readable = ::open(control.c_str(), O_RDONLY);
        if (readable < 0)
            ::_exit(4); // the folders above the test's cannot be entered: nothing to learn here
        ::close(readable);
        for (const fs::path& file : { data / "save.db", data / "notifications.json", data / "outbox" / "analytics.jsonl" })
            if (::open(file.c_str(), O_RDONLY) >= 0)
                ::_exit(1);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 4)
        GTEST_SKIP() << "an unprivileged user cannot reach the test folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another user opened a file of the save";
}

} // namespace
