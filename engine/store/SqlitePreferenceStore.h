#pragma once

#include "engine/store/BatchingPreferenceStore.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The player's save on disk: one SQLite file with the table
//   preferences(key TEXT PRIMARY KEY, type INTEGER, value)
// in WAL mode with synchronous=FULL, so a commit is on disk when Save returns. The file and its -wal
// and -shm companions are readable by the player only (mode 0600).
//
// Every write goes into one open transaction, begun at the first write after a commit; Save commits
// it and a batch moves the commit to its outermost EndBatch. Reads on this object see its own pending
// writes; other connections see only commits. A write that is not followed by a Save is not durable:
// destroying the store (or the process dying) rolls it back. A failed write or commit is logged, the
// pending writes are rolled back together so that no half-written save is ever committed, and the
// Save (or EndBatch) that should have committed them returns false.
//
// A row whose value does not match its type (only a hand edit can make one) reads as absent.
// Single-threaded, like the rest of the game's main loop.
class SqlitePreferenceStore final : public BatchingPreferenceStore {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    struct Options {
        // How long a write waits while another connection (the save inspector, say) holds the lock.
        int busyTimeoutMilliseconds = 2000;
    };

    enum class OpenStatus { Opened,
                            Damaged,
                            Failed };
    struct OpenResult {
        OpenStatus status = OpenStatus::Failed;
        std::unique_ptr<SqlitePreferenceStore> store; // set when Opened
        // Damaged: what is wrong with the file, which was closed again without changes.
        // Failed: why the file could not be opened at all, naming the path.
        std::string message;
    };

    // Opens the save at path, creating an empty one when the file is missing. The folder must exist.
    // A file that is not a SQLite database, fails PRAGMA integrity_check or holds a preferences
    // table of another shape is Damaged; moving it aside is the caller's decision.
    static OpenResult Open(const std::string& path);
    static OpenResult Open(const std::string& path, const Options& options);

    SqlitePreferenceStore(ConstructionKey, std::string path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;

    std::optional<std::string> FindString(std::string_view key) const override;
    std::optional<int32_t> FindInt(std::string_view key) const override;
    std::optional<float> FindFloat(std::string_view key) const override;

    bool HasKey(std::string_view key) const override;
    std::optional<PreferenceType> FindType(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<PreferenceEntry> Entries() const override;

    const std::string& Path() const { return path; }
    // The cause of the connection's last failure in words ("disk full", "disk I/O error (...)").
    static std::string DescribeFailure(sqlite3* connection);
    // How many commits this object has made; lets tests check that a save of all state was one commit.
    int CommitCount() const { return commitCount; }
    // True while something was written since the last commit.
    bool HasUnsavedChanges() const { return isInTransaction || hasFailedWrite; }

private:
    struct ConnectionDeleter {
        void operator()(sqlite3* connection) const;
    };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool PrepareStatements();
    Statement Prepare(const char* sql);
    bool BeginTransactionIfNeeded();
    void Write(std::string_view key, const PreferenceValue* value); // null deletes the key
    std::optional<PreferenceValue> FindValue(std::string_view key) const;
    bool Commit() override;
    bool HasPendingWrites() const override { return HasUnsavedChanges(); }
    void Rollback();
    void LogSqliteError(std::string_view what) const;

    std::string path;
    // The connection outlives the statements: members are destroyed in reverse order.
    std::unique_ptr<sqlite3, ConnectionDeleter> connection;
    Statement beginStatement;
    Statement commitStatement;
    Statement rollbackStatement;
    Statement selectStatement;
    Statement upsertStatement;
    Statement deleteStatement;
    Statement deleteAllStatement;
    Statement entriesStatement;

    int commitCount = 0;
    bool isInTransaction = false;
};

} // namespace Engine
