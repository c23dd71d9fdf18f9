#include "engine/store/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/PrivateFiles.h"
#include "engine/store/PreferenceText.h"
#include "engine/store/StoreMessages.h"

#include <sqlite3.h>

#include <cassert>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

// The numbers in the type column. They are part of the file format: never renumber them.
constexpr int StringTypeCode = 0;
constexpr int IntTypeCode = 1;
constexpr int FloatTypeCode = 2;

// The value column has no declared type, so SQLite converts nothing on the way in and a value
// keeps the storage class it was bound with. DecodeValue depends on this: with a TEXT column an
// int would come back as text and read as absent.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

constexpr mode_t SaveFileMode = 0600;

// Resets a statement when a use of it ends, whichever way, so it never holds a read lock open.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse()
    {
        // The reset result can be ignored, because the code that stepped the statement has already
        // looked at the step result. Clearing the bindings releases the copied key and value and
        // keeps them out of the next use.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

bool IsDamagedCode(int code)
{
    // Extended result codes carry detail above the low byte. SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void BindKey(sqlite3_stmt* statement, std::string_view key)
{
    // A string_view need not end in a zero, so the length is passed along. SQLITE_TRANSIENT makes
    // SQLite take its own copy, so the key may go away after the call.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Reads the type and value columns starting at column `first`. A row whose value does not have the
// storage class its type promises reads as absent.
std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* statement, int first)
{
    const int typeCode = sqlite3_column_int(statement, first);
    // Read the storage class before fetching the value: sqlite3_column_type is only meaningful
    // while no conversion has been applied to the column.
    const int storage = sqlite3_column_type(statement, first + 1);
    // sqlite3_column_int gives 0 for NULL or for text that is no number, and 0 is StringTypeCode.
    // Without this check such a row could pass as a string.
    if (sqlite3_column_type(statement, first) != SQLITE_INTEGER)
        return std::nullopt;
    switch (typeCode) {
    case StringTypeCode: {
        if (storage != SQLITE_TEXT)
            return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, first + 1));
        // Ask for the size after the text, so that it counts the bytes of the UTF-8 form just
        // fetched. Using it as the length also keeps zero bytes inside a string.
        const int size = sqlite3_column_bytes(statement, first + 1);
        return PreferenceValue(std::string(text != nullptr ? text : "", static_cast<size_t>(size)));
    }
    case IntTypeCode: {
        if (storage != SQLITE_INTEGER)
            return std::nullopt;
        const sqlite3_int64 number = sqlite3_column_int64(statement, first + 1);
        // SQLite integers have 64 bits. A stored 2147483648 does not fit and reads as absent
        // instead of wrapping to -2147483648.
        if (number < INT32_MIN || number > INT32_MAX)
            return std::nullopt;
        return PreferenceValue(static_cast<int32_t>(number));
    }
    case FloatTypeCode: {
        // Write binds 2.0f as a double and the column converts nothing, so even whole floats come
        // back as SQLITE_FLOAT. An integer here was not written by SetFloat.
        if (storage != SQLITE_FLOAT)
            return std::nullopt;
        const double number = sqlite3_column_double(statement, first + 1);
        // A double such as 1e39 is finite but beyond the float range, so it is turned away before
        // the cast.
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX)
            return std::nullopt;
        return PreferenceValue(static_cast<float>(number));
    }
    default: return std::nullopt;
    }
}

std::string MismatchMessage(const std::string& path, std::string_view key)
{
    return "Preference store '" + path + "': the stored value of '" + std::string(key) + "' does not match its type and is ignored";
}

} // namespace

std::string SqlitePreferenceStore::DescribeFailure(sqlite3* connection)
{
    if (connection == nullptr)
        return "out of memory";
    // SQLite reports a full disk during a write as SQLITE_FULL, but while it creates or grows its
    // journal as a plain I/O error; the system's error number tells the two apart.
    const int code = sqlite3_extended_errcode(connection);
    const int systemError = sqlite3_system_errno(connection);
    if ((code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        return "disk full";
    std::string message = sqlite3_errmsg(connection);
    if ((code & 0xff) == SQLITE_IOERR && systemError != 0)
        message += std::string(" (") + std::strerror(systemError) + ")";
    return message;
}

namespace {

std::string SqliteMessage(sqlite3* connection) { return SqlitePreferenceStore::DescribeFailure(connection); }

SqlitePreferenceStore::OpenResult Failure(std::string message)
{
    return { SqlitePreferenceStore::OpenStatus::Failed, nullptr, std::move(message) };
}

SqlitePreferenceStore::OpenResult Damage(std::string message)
{
    return { SqlitePreferenceStore::OpenStatus::Damaged, nullptr, std::move(message) };
}

// Runs a statement that returns at most one row of text and gives its first column. A damaged file
// shows itself here, either while the statement is prepared (the schema cannot be read) or stepped.
struct TextQuery {
    int code = SQLITE_OK;
    std::optional<std::string> text;
};

// Row and no-row both come back as SQLITE_OK, so callers test for one code only. They tell the two
// apart by text, which stays unset without a row and is "" when the column is NULL. Only the first
// row is read.
TextQuery QueryText(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    TextQuery result;
    result.code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    if (result.code != SQLITE_OK)
        return result;
    // A failed prepare leaves raw null, so ownership is needed only from here on; it finalizes the
    // statement on each later return.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    result.code = sqlite3_step(statement.get());
    if (result.code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        result.text = text != nullptr ? text : "";
        result.code = SQLITE_OK;
    } else if (result.code == SQLITE_DONE) {
        result.code = SQLITE_OK;
    }
    return result;
}

// The other fields count only when code is SQLITE_OK. A new file gives isTableMissing and
// isShapeRight together: there is no table yet, but nothing speaks against creating it.
struct ShapeCheck {
    int code = SQLITE_OK;
    bool isShapeRight = true;
    bool isTableMissing = false;
    int tableCount = 0;
};

ShapeCheck CheckShape(sqlite3* connection)
{
    ShapeCheck check;
    sqlite3_stmt* raw = nullptr;
    check.code = sqlite3_prepare_v2(connection,
                                    "SELECT name, type, pk FROM pragma_table_info('preferences') ORDER BY cid",
                                    -1, &raw, nullptr);
    if (check.code != SQLITE_OK)
        return check;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    struct Column {
        const char* name;
        const char* type; // null: any declared type
        int primaryKey;
    };
    static constexpr Column Expected[] = { { "key", "TEXT", 1 }, { "type", "INTEGER", 0 }, { "value", nullptr, 0 } };
    int index = 0;
    while ((check.code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        const int primaryKey = sqlite3_column_int(statement.get(), 2);
        if (index >= 3 || name == nullptr || sqlite3_stricmp(name, Expected[index].name) != 0 || (Expected[index].type != nullptr && (type == nullptr || sqlite3_stricmp(type, Expected[index].type) != 0)) || primaryKey != Expected[index].primaryKey)
            check.isShapeRight = false;
        ++index;
    }
    if (check.code != SQLITE_DONE)
        return check;
    check.code = SQLITE_OK;
    if (index == 0) {
        check.isTableMissing = true;
        const TextQuery tables = QueryText(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        check.code = tables.code;
        check.tableCount = tables.text ? std::atoi(tables.text->c_str()) : 0;
        // A database that holds tables but not ours is some other program's file, not a save.
        check.isShapeRight = check.tableCount == 0;
    } else if (index != 3) {
        check.isShapeRight = false;
    }
    return check;
}

} // namespace

// sqlite3_close_v2 puts off the real close until the last statement is finalized, so the
// connection may be released before the statements.
void SqlitePreferenceStore::ConnectionDeleter::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

void SqlitePreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Makes a store without a connection or statements. Open supplies both before it hands the store
// out.
SqlitePreferenceStore::SqlitePreferenceStore(ConstructionKey, std::string path) : path(std::move(path)) {}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path) { return Open(path, Options{}); }

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path, const Options& options)
{
    // Create the file ourselves so that it is never readable by others, whatever the umask; SQLite
    // gives the -wal and -shm files the mode of the database file. No link is followed at the save
    // or its journal: a link planted there would have the game change the mode of, and write into,
    // whatever it points to.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, SaveFileMode);
    if (descriptor < 0 && errno == ELOOP)
        return Failure("The save file '" + path + "' is a symbolic link, which the game never follows: "
                                                  "give the path of the file itself");
    if (descriptor < 0)
        return Failure("Cannot open the save file '" + path + "': " + (errno == ENOSPC ? "disk full" : std::strerror(errno)));
    struct stat info {};
    const bool isRegular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    const bool isModeSet = isRegular && ::fchmod(descriptor, SaveFileMode) == 0;
    const int modeError = errno;
    ::close(descriptor);
    if (!isRegular)
        return Failure("The save file '" + path + "' is not a regular file");
    if (!isModeSet)
        return Failure("Cannot restrict the save file '" + path + "' to its owner: " + std::strerror(modeError));
    for (const char* suffix : { "-wal", "-shm" })
        if (const PrivateFiles::Result restricted = PrivateFiles::RestrictExisting(path + suffix); !restricted.isOk)
            return Failure("Cannot use the journal of the save file: " + restricted.error);

    // A journal left by an earlier run holds commits that are not in the file yet.
    std::error_code sizeError;
    const bool hasEarlierJournal = std::filesystem::file_size(path + "-wal", sizeError) > 0 && !sizeError;

    auto store = std::make_unique<SqlitePreferenceStore>(ConstructionKey(), path);
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    store->connection.reset(raw);
    if (openCode != SQLITE_OK)
        return Failure("Cannot open the save file '" + path + "': " + SqliteMessage(raw));
    sqlite3* db = store->connection.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options.busyTimeoutMilliseconds);

    const auto damaged = [&](std::string reason) {
        // Leave a damaged file as it was: the journal it came with is not folded into it on close.
        // (A journal that only this check created is empty and is removed on close as usual.)
        if (hasEarlierJournal)
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return Damage(std::move(reason));
    };
    const auto failed = [&](const char* what) {
        // A full disk stops the opening of a save wherever it happens: say so plainly.
        const std::string cause = DescribeFailure(db);
        return Failure("Cannot " + std::string(cause == "disk full" ? "open" : what) + " the save file '" + path + "': " + cause);
    };

    const TextQuery integrity = QueryText(db, "PRAGMA integrity_check");
    if (IsDamagedCode(integrity.code))
        return damaged(sqlite3_errstr(integrity.code));
    if (integrity.code != SQLITE_OK)
        return failed("read");
    if (integrity.text.value_or("") != "ok")
        return damaged("integrity check: " + integrity.text.value_or("no result"));

    const ShapeCheck shape = CheckShape(db);
    if (IsDamagedCode(shape.code))
        return damaged(sqlite3_errstr(shape.code));
    if (shape.code != SQLITE_OK)
        return failed("read");
    if (!shape.isShapeRight)
        return damaged(shape.isTableMissing ? "it holds other tables but no preferences table"
                                            : "its preferences table has another shape");

    const TextQuery journal = QueryText(db, "PRAGMA journal_mode=WAL");
    if (journal.code != SQLITE_OK)
        return failed("set up");
    if (journal.text.value_or("") != "wal")
        Log::Warning("Preference store '" + path + "': WAL is not available here, using journal mode " + journal.text.value_or("?"));
    // The table is created only when missing, so opening a second connection on a save (the
    // inspector while the game runs) never has to wait for the write lock.
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK || (shape.isTableMissing && sqlite3_exec(db, CreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK))
        return failed("set up");
    for (const char* suffix : { "-wal", "-shm" })
        if (const PrivateFiles::Result restricted = PrivateFiles::RestrictExisting(path + suffix); !restricted.isOk)
            return Failure("Cannot use the journal of the save file: " + restricted.error);
    if (!store->PrepareStatements())
        return failed("prepare");
    return { OpenStatus::Opened, std::move(store), {} };
}

// The rollback has to run in the body, while the statements and the connection still exist;
// members are destroyed after it.
SqlitePreferenceStore::~SqlitePreferenceStore()
{
    // What was not saved is not durable: roll it back rather than commit it behind the game's back.
    if (isInTransaction)
        Rollback();
}

// Returns null on failure. SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept
// and reused for a long time.
SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        return nullptr;
    return Statement(raw);
}

bool SqlitePreferenceStore::PrepareStatements()
{
    // IMMEDIATE takes the write lock at once, so a write can never meet a newer snapshot later on.
    beginStatement = Prepare("BEGIN IMMEDIATE");
    commitStatement = Prepare("COMMIT");
    rollbackStatement = Prepare("ROLLBACK");
    selectStatement = Prepare("SELECT type, value FROM preferences WHERE key = ?1");
    upsertStatement = Prepare("INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    deleteStatement = Prepare("DELETE FROM preferences WHERE key = ?1");
    deleteAllStatement = Prepare("DELETE FROM preferences");
    entriesStatement = Prepare("SELECT key, type, value FROM preferences ORDER BY key");
    return beginStatement && commitStatement && rollbackStatement && selectStatement && upsertStatement && deleteStatement && deleteAllStatement && entriesStatement;
}

void SqlitePreferenceStore::LogSqliteError(std::string_view what) const
{
    Log::Error("Preference store '" + path + "': " + std::string(what) + ": " + DescribeFailure(connection.get()));
}

// The transaction begun here stays open across calls until Commit or Rollback. False means that
// nothing was begun, for instance because another connection held the write lock past the busy
// timeout; the callers then set hasFailedWrite.
bool SqlitePreferenceStore::BeginTransactionIfNeeded()
{
    if (isInTransaction)
        return true;
    StatementUse use(beginStatement.get());
    if (sqlite3_step(beginStatement.get()) != SQLITE_DONE) {
        LogSqliteError("could not begin a transaction");
        return false;
    }
    isInTransaction = true;
    return true;
}

void SqlitePreferenceStore::Write(std::string_view key, const PreferenceValue* value)
{
    if (!BeginTransactionIfNeeded()) {
        RecordFailedWrite(DescribeFailure(connection.get()));
        return;
    }
    sqlite3_stmt* statement = value != nullptr ? upsertStatement.get() : deleteStatement.get();
    StatementUse use(statement);
    BindKey(statement, key);
    if (value != nullptr) {
        if (const auto* text = std::get_if<std::string>(value)) {
            sqlite3_bind_int(statement, 2, StringTypeCode);
            sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (const auto* number = std::get_if<int32_t>(value)) {
            sqlite3_bind_int(statement, 2, IntTypeCode);
            sqlite3_bind_int(statement, 3, *number);
        } else {
            sqlite3_bind_int(statement, 2, FloatTypeCode);
            sqlite3_bind_double(statement, 3, static_cast<double>(std::get<float>(*value)));
        }
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        LogSqliteError("could not write '" + std::string(key) + "'");
        RecordFailedWrite(DescribeFailure(connection.get()));
    }
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value)
{
    const PreferenceValue stored(std::string{ value });
    Write(key, &stored);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value)
{
    const PreferenceValue stored(value);
    Write(key, &stored);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value)
{
    // SQLite would keep NaN as NULL; refuse every non-finite float so both stores agree.
    if (!std::isfinite(value)) {
        Log::Error(StoreMessages::NonFiniteFloat(key));
        RecordFailedWrite("a float that is not finite under '" + std::string(key) + "'");
        return;
    }
    const PreferenceValue stored(value);
    Write(key, &stored);
}

// Deleting a key that does not exist succeeds, but it still begins a transaction.
void SqlitePreferenceStore::DeleteKey(std::string_view key) { Write(key, nullptr); }

void SqlitePreferenceStore::DeleteAll()
{
    if (!BeginTransactionIfNeeded()) {
        RecordFailedWrite(DescribeFailure(connection.get()));
        return;
    }
    StatementUse use(deleteAllStatement.get());
    if (sqlite3_step(deleteAllStatement.get()) != SQLITE_DONE) {
        LogSqliteError("could not delete every key");
        RecordFailedWrite(DescribeFailure(connection.get()));
    }
}

std::optional<PreferenceValue> SqlitePreferenceStore::FindValue(std::string_view key) const
{
    sqlite3_stmt* statement = selectStatement.get();
    StatementUse use(statement);
    BindKey(statement, key);
    // key is the primary key, so there is at most one row and one step is enough.
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE)
        return std::nullopt;
    if (code != SQLITE_ROW) {
        LogSqliteError("could not read '" + std::string(key) + "'");
        // A read error looks like a missing key to the caller and differs only in the log. It does
        // not set hasFailedWrite.
        return std::nullopt;
    }
    std::optional<PreferenceValue> value = DecodeValue(statement, 0);
    if (!value)
        Log::Warning(MismatchMessage(path, key));
    return value;
}

std::optional<std::string> SqlitePreferenceStore::FindString(std::string_view key) const
{
    std::optional<PreferenceValue> value = FindValue(key);
    // A sound value of another type reads as absent without a warning; FindValue warns only about
    // rows it cannot decode.
    if (!value || !std::holds_alternative<std::string>(*value))
        return std::nullopt;
    return std::get<std::string>(std::move(*value));
}

std::optional<int32_t> SqlitePreferenceStore::FindInt(std::string_view key) const
{
    const std::optional<PreferenceValue> value = FindValue(key);
    if (!value || !std::holds_alternative<int32_t>(*value))
        return std::nullopt;
    return std::get<int32_t>(*value);
}

std::optional<float> SqlitePreferenceStore::FindFloat(std::string_view key) const
{
    const std::optional<PreferenceValue> value = FindValue(key);
    if (!value || !std::holds_alternative<float>(*value))
        return std::nullopt;
    return std::get<float>(*value);
}

// Goes through the decoding, so a row that cannot be decoded counts as absent here just as it does
// in the Find methods and Entries.
bool SqlitePreferenceStore::HasKey(std::string_view key) const { return FindValue(key).has_value(); }

std::optional<PreferenceType> SqlitePreferenceStore::FindType(std::string_view key) const
{
    const std::optional<PreferenceValue> value = FindValue(key);
    if (!value)
        return std::nullopt;
    return TypeOf(*value);
}

std::vector<PreferenceEntry> SqlitePreferenceStore::Entries() const
{
    std::vector<PreferenceEntry> entries;
    sqlite3_stmt* statement = entriesStatement.get();
    StatementUse use(statement);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string keyText(key != nullptr ? key : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        std::optional<PreferenceValue> value = DecodeValue(statement, 1);
        if (!value) {
            Log::Warning(MismatchMessage(path, keyText));
            // One bad row is left out of the list and does not end it.
            continue;
        }
        entries.push_back({ std::move(keyText), std::move(*value) });
    }
    // The entries read before the error are still returned, so the list may be incomplete.
    if (code != SQLITE_DONE)
        LogSqliteError("could not list the keys");
    return entries;
}

bool SqlitePreferenceStore::Commit()
{
    if (hasFailedWrite) {
        // Committing the writes that did succeed would store half a save; drop them all instead.
        Log::Error(StoreMessages::DiscardedSave(path));
        Rollback();
        hasFailedWrite = false;
        return false;
    }
    if (!isInTransaction)
        return true;
    int code = SQLITE_OK;
    {
        StatementUse use(commitStatement.get());
        code = sqlite3_step(commitStatement.get());
    }
    if (code == SQLITE_DONE) {
        isInTransaction = false;
        ++commitCount;
        return true;
    }
    LogSqliteError("could not commit the save");
    failureCause = DescribeFailure(connection.get());
    // SQLite may already have rolled back; if not, do it, so the store is as of the last commit.
    if (sqlite3_get_autocommit(connection.get()) != 0)
        isInTransaction = false;
    else
        Rollback();
    return false;
}

void SqlitePreferenceStore::Rollback()
{
    {
        StatementUse use(rollbackStatement.get());
        if (sqlite3_step(rollbackStatement.get()) != SQLITE_DONE)
            LogSqliteError("could not roll back");
    }
    // Autocommit is 0 while a transaction is open. Asking SQLite keeps the flag right even when
    // ROLLBACK reported an error.
    isInTransaction = sqlite3_get_autocommit(connection.get()) == 0;
}

} // namespace Engine
