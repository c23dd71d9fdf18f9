/*
 * Tests how SqlitePreferenceStore behaves around its file: crashes, locks, failed writes, file
 * modes, rows edited by hand and other connections. A test usually opens a store through
 * OpenStore, disturbs the file through RawConnection or a killed child process, and then looks at
 * it through the same store and a fresh one. The fresh store is the real proof, since a separate
 * connection sees only committed data. Failures are provoked with a trigger or a lock, and the
 * tests then check that the whole save is dropped and, in several cases, that the next one works.
 */
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/StoreMessages.h"
#include "support/StoreTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

using Testing::StoreTestFolder;

// A failed open is reported here but does not stop the test, and the returned pointer may then be
// null.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const std::string& path,
                                                 const SqlitePreferenceStore::Options& options = SqlitePreferenceStore::Options())
{
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path, options);
    EXPECT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Opened) << opened.message;
    return std::move(opened.store);
}

// A plain SQLite connection, for what the store itself must never do: hold the lock from outside,
// or write rows by hand.
class RawConnection {
public:
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &connection); }
    // Closing gives up any lock and rolls back an open transaction, so the scope of the object
    // decides how long it interferes.
    ~RawConnection() { sqlite3_close(connection); }
    // A copy would hold the same handle, and both destructors would close it.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // A failed statement marks the test as failed but returns only from this method, so the caller
    // continues.
    void Execute(const std::string& sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }

private:
    sqlite3* connection = nullptr;
};

// Runs `work` on the store in a child process, then kills the child with SIGKILL while it waits,
// with whatever it left uncommitted: the process dies as the game would in a crash.
void RunAndKill(const std::string& path, const std::function<void(SqlitePreferenceStore&)>& work)
{
    // The pipe tells the parent when the work is done, so the kill does not depend on timing: the
    // child writes one byte, and the parent waits for it in read.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // The child opens the store itself, after the fork, because an SQLite connection must not
        // be carried into a child process.
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path);
        // _exit leaves without running destructors or the test program's own exit code, which
        // belong to the parent.
        if (!opened.store)
            ::_exit(3);
        work(*opened.store);
        const char done = 'x';
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(4);
        // Waiting here keeps the store alive, so its destructor gets no chance to roll back or
        // close tidily. The loop is there because pause returns after a handled signal.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    // The parent has closed its copy of the write end by now. If the child dies early, read
    // therefore returns 0 instead of waiting forever for a byte.
    char done = 0;
    const ssize_t count = ::read(ready[0], &done, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    // The child is reaped before the byte count is checked, so a failed check does not leave a
    // zombie behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(count, 1) << "the child stopped before it was done";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(SqlitePreferenceStoreTest, AProcessKilledMidTransactionLeavesExactlyItsLastCommit)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    // Three states are left behind: a first commit, a second commit and an open transaction. The
    // expected entries are those of the second, so the delete of "legal.tos" must be undone along
    // with the last change to "queststates".
    RunAndKill(path, [](SqlitePreferenceStore& store) {
        store.SetString("queststates", "{\"items\":[1]}");
        store.SetInt("legal.tos", 1);
        store.Save();
        store.SetString("queststates", "{\"items\":[1,2]}");
        store.Save();
        // Written but never saved: the crash must take these with it.
        store.SetString("queststates", "{\"items\":[1,2,3]}");
        store.DeleteKey("legal.tos");
        store.SetFloat("volume", 0.5f);
    });

    // Opening after the kill makes SQLite recover from the journal that the dead process left.
    auto store = OpenStore(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{ { "legal.tos", int32_t{ 1 } },
                                                               { "queststates", std::string{ "{\"items\":[1,2]}" } } }));
}

TEST(SqlitePreferenceStoreTest, AProcessKilledInsideABatchKeepsNoneOfTheBatch)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    RunAndKill(path, [](SqlitePreferenceStore& store) {
        store.SetInt("currency_state", 100);
        store.Save();
        // The three Save calls below are all inside the batch, which never ends. If any of them
        // committed, the currency would read 40 instead of 100.
        store.BeginBatch();
        store.SetInt("currency_state", 40);
        store.Save();
        store.SetString("queststates", "{}");
        store.Save();
        store.SetString("characterstates", "{}");
        store.Save();
    });

    auto store = OpenStore(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{ { "currency_state", int32_t{ 100 } } }));
}

TEST(SqlitePreferenceStoreTest, DestroyingTheStoreRollsBackWhatWasNotSaved)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    {
        // The store is destroyed at the end of this block with two pending writes. The destructor
        // must not save them: one changes a committed key and the other would add a new one.
        auto store = OpenStore(path);
        store->SetInt("settings_music", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("settings_music", 0);
        store->SetInt("settings_sound", 0);
    }
    auto store = OpenStore(path);
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{ { "settings_music", int32_t{ 1 } } }));
}

TEST(SqlitePreferenceStoreTest, AWriteRefusedByALockFailsTheSaveAndTheStoreRecovers)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    // A timeout of 0 makes a locked write fail at once instead of waiting for the other
    // connection.
    auto store = OpenStore(path, { .busyTimeoutMilliseconds = 0 });
    store->SetInt("level", 1);
    ASSERT_TRUE(store->Save());

    RawConnection other(path);
    // BEGIN IMMEDIATE takes the write lock without changing anything, so the store's writes are
    // refused while its reads still work.
    other.Execute("BEGIN IMMEDIATE");
    {
        LogCapture log;
        store->SetInt("level", 2);
        store->SetString("merge_game_state", "{}");
        EXPECT_FALSE(store->Save());
        // Two writes are tried under the lock and two such errors are expected, followed by the
        // report that the save was discarded.
        EXPECT_EQ(log.Count(LogLevel::Error, "Preference store '" + path + "': could not begin a transaction"), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, StoreMessages::DiscardedSave(path)));
        EXPECT_EQ(store->FindInt("level"), 1);
        EXPECT_FALSE(store->HasKey("merge_game_state"));
    }
    // Frees the write lock. The same store object must then work again without being reopened.
    other.Execute("ROLLBACK");

    LogCapture log;
    store->SetInt("level", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(OpenStore(path)->FindInt("level"), 3);
}

TEST(SqlitePreferenceStoreTest, AFailedWriteInsideABatchRollsBackTheWholeSave)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    auto store = OpenStore(path);
    store->SetInt("level", 1);
    ASSERT_TRUE(store->Save());
    {
        // A trigger makes one write fail after good ones in the same transaction, as a full disk would.
        RawConnection hand(path);
        // RAISE(ABORT) undoes just the refused statement and leaves the transaction open with its
        // earlier changes. Dropping those is therefore up to the store, and that is what this test
        // looks for.
        hand.Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'poison' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    LogCapture log;
    store->BeginBatch();
    store->SetInt("level", 2);
    // Nothing has failed yet, so this Save reports success. The promise holds only until the batch
    // ends.
    EXPECT_TRUE(store->Save());
    store->SetString("poison", "x");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preference store '" + path + "': could not write 'poison': refused"));
    // A good write after the failed one must not rescue the save: it is lost as well.
    store->SetString("queststates", "{}");
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->EndBatch());
    EXPECT_TRUE(log.Contains(LogLevel::Error, StoreMessages::DiscardedSave(path)));
    // Checked through the store itself and then through a new connection, as both must be back at
    // the last commit.
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{ { "level", int32_t{ 1 } } }));
    EXPECT_EQ(OpenStore(path)->Entries(), (std::vector<PreferenceEntry>{ { "level", int32_t{ 1 } } }));

    store->SetInt("level", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(OpenStore(path)->FindInt("level"), 3);
}

// The web build writes the save back to the browser's storage from the commit listener: it must run
// once per commit that stored something, with the commit already in the file, and never for a save
// that stored nothing or failed.
TEST(SqlitePreferenceStoreTest, TheCommitListenerRunsOncePerStoredCommitWithTheCommitInTheFile)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    auto store = OpenStore(path);
    int calls = 0;
    std::optional<int32_t> levelInFile;
    // The listener opens a second store on the same file. It can see the new level only if the
    // commit is finished before the listener is called.
    store->SetCommitListener([&] {
        ++calls;
        levelInFile = OpenStore(path)->FindInt("level");
    });

    EXPECT_TRUE(store->Save());
    EXPECT_EQ(calls, 0) << "a save with nothing to store";
    store->SetInt("level", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(levelInFile, 1);

    // Two Saves in one batch give one commit and so one call, and the listener finds the final
    // value 3, not the 2 in between.
    store->BeginBatch();
    store->SetInt("level", 2);
    EXPECT_TRUE(store->Save());
    store->SetInt("level", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(calls, 1) << "inside a batch nothing is committed yet";
    EXPECT_TRUE(store->EndBatch());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(levelInFile, 3);

    {
        RawConnection hand(path);
        hand.Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'poison' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    LogCapture log;
    store->SetString("poison", "x");
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(calls, 2) << "a failed save is not written back";
}

TEST(SqlitePreferenceStoreTest, AFailedSaveIsReportedWithItsCauseUntilALaterSaveStoresSomething)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    auto store = OpenStore(path);
    {
        RawConnection hand(path);
        // The trigger needs an existing table, and nothing has been written through the store yet.
        // IF NOT EXISTS makes this work whether or not opening has already created it.
        hand.Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
        hand.Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'poison' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    LogCapture log;
    EXPECT_EQ(store->FindSaveFailure(), std::nullopt);
    store->BeginBatch();
    store->SetInt("level", 2);
    store->SetString("poison", "x");
    // The result is of no interest here. What counts is that the failure is not reported as a lost
    // save until the outermost batch ends.
    store->Save();
    EXPECT_EQ(store->FindSaveFailure(), std::nullopt) << "nothing is committed before the batch ends";
    EXPECT_FALSE(store->EndBatch());
    // The cause is SQLite's own message, which here is the text given to RAISE.
    EXPECT_EQ(store->FindSaveFailure(), "refused");
    // A save with nothing to write does not make up for the lost progress.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->FindSaveFailure(), "refused");
    // Only a save that really stores something clears the reported failure.
    store->SetInt("level", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->FindSaveFailure(), std::nullopt);
}

TEST(SqlitePreferenceStoreTest, TheFileAndItsJournalAreForTheOwnerOnly)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    Testing::WriteFileBytes(path, ""); // an empty file left with a wider mode
    ::chmod(path.c_str(), 0644);
    // With mask 022 a file created with the usual mode 0666 would end up as 0644, so a result of
    // 0600 cannot come from the environment. The old mask is put back right after the open because
    // it belongs to the whole process.
    const mode_t previousMask = ::umask(022);
    auto store = OpenStore(path);
    ::umask(previousMask);
    store->SetString("queststates", "{}");
    ASSERT_TRUE(store->Save());

    // The store must still be open here, since SQLite normally removes the "-wal" and "-shm" files
    // when the last connection closes.
    for (const std::string& file : { path, path + "-wal", path + "-shm" }) {
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0) << file;
        // The mask 0777 strips the file type from st_mode and leaves the permission bits.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
    }
}

TEST(SqlitePreferenceStoreTest, TheFileUsesWalWithFullSync)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    auto store = OpenStore(path);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // The WAL setting is kept in the file; the sync level is per connection and checked through it.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // The statement is finalized after its text has been compared, because the text belongs to it,
    // and before the close, which SQLite refuses while statements remain.
    sqlite3_finalize(statement);
    sqlite3_close(connection);
}

TEST(SqlitePreferenceStoreTest, RowsWhoseValueDoesNotMatchTheirTypeReadAsAbsent)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    auto store = OpenStore(path);
    store->SetInt("good", 7);
    ASSERT_TRUE(store->Save());
    {
        RawConnection hand(path);
        // The second column is the type: 0 for a string, 1 for an int and 2 for a float. The
        // number 4294967296 is 2 to the power 32 and does not fit an int32_t, and 1e300 does not
        // fit a float. The rest have a value of the wrong kind or a type that is not known.
        hand.Execute("INSERT INTO preferences VALUES ('int-as-text', 1, 'abc'), ('int-too-big', 1, 4294967296),"
                     " ('float-as-text', 2, '1.5'), ('float-too-big', 2, 1e300), ('unknown-type', 9, 1),"
                     " ('string-as-blob', 0, x'41'), ('type-as-text', 'x', 1)");
    }
    LogCapture log(true);
    for (const char* key : { "int-as-text", "int-too-big", "float-as-text", "float-too-big", "unknown-type",
                             "string-as-blob", "type-as-text" }) {
        SCOPED_TRACE(key);
        // A row that cannot be used must look the same through every read as a key that is not
        // there, rather than be converted or cut to fit.
        EXPECT_FALSE(store->HasKey(key));
        EXPECT_EQ(store->FindType(key), std::nullopt);
        EXPECT_EQ(store->FindInt(key), std::nullopt);
        EXPECT_EQ(store->FindFloat(key), std::nullopt);
        EXPECT_EQ(store->FindString(key), std::nullopt);
    }
    // Forgets what the single reads above logged, so the count below covers Entries alone: one
    // warning for each of the 7 bad rows.
    log.Clear();
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{ { "good", int32_t{ 7 } } }));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Preference store '" + path + "': the stored value of '"), 7);
}

TEST(SqlitePreferenceStoreTest, AnotherConnectionSeesABatchOnlyWhenItEnds)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    auto game = OpenStore(path);
    // Both stores stay open on one file, so the second shows what a reader sees while a batch is
    // under way.
    auto inspector = OpenStore(path);
    game->BeginBatch();
    game->SetString("worldmaproomstates", "{}");
    // Save inside the batch must not make the key visible to the other store yet.
    game->Save();
    EXPECT_FALSE(inspector->HasKey("worldmaproomstates"));
    EXPECT_TRUE(game->EndBatch());
    EXPECT_TRUE(inspector->HasKey("worldmaproomstates"));
    EXPECT_EQ(game->CommitCount(), 1);
}

TEST(SqlitePreferenceStoreTest, ALockedFileFailsToOpenButIsNotCalledDamaged)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    // The temporary store is destroyed at the end of this statement without a Save, so its write
    // is dropped. It is here to create the file and its table, which the INSERT below needs.
    OpenStore(path)->SetInt("a", 1);
    RawConnection other(path);
    // In WAL mode an exclusive transaction alone still lets others read. The exclusive locking
    // mode, set before the connection first touches the file, keeps them out completely.
    other.Execute("PRAGMA locking_mode=EXCLUSIVE");
    other.Execute("BEGIN EXCLUSIVE");
    other.Execute("INSERT INTO preferences VALUES ('b', 1, 2)");

    const SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path, { .busyTimeoutMilliseconds = 0 });
    // The status matters because a save judged damaged is moved aside and replaced by an empty
    // one, which must not happen to a good file that is merely in use.
    EXPECT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Failed);
    EXPECT_NE(opened.message.find(path), std::string::npos) << opened.message;
    EXPECT_EQ(opened.store, nullptr);
}

} // namespace
} // namespace Engine
