/*
 * Checks what OpenPreferenceStore leaves on disk, returns and logs for damaged, healthy,
 * in-memory, missing-folder and impossible paths, and which path DefaultStorePath picks from the
 * environment. The damage tests put bad contents at save.db, open that path, and compare the files
 * moved aside with bytes read beforehand. RandomBytes and LocalStamp give predictable contents and
 * names, while AsideFiles and IsAsideName find and judge the results. LogCapture is created after
 * the setup, so setup messages stay out of the counts.
 */
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "support/StoreTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::ReadFileBytes;
using Testing::StoreTestFolder;
using Testing::WriteFileBytes;

// Sorting matters because directory_iterator gives no fixed order. The name of a moved save is a
// prefix of its journal names, so it sorts before the same name with "-shm" or "-wal", and a
// caller with one moved save can take the first element as the save itself.
std::vector<fs::path> AsideFiles(const StoreTestFolder& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("save.db.corrupt-"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// "save.db.corrupt-YYYYMMDD-HHMMSS", with "-N" after it when that name was taken.
bool IsAsideName(const std::string& name, bool hasCounter)
{
    // The prefix has 16 characters, so the stamp starts at index 16 and a name without a counter
    // is exactly 16 + 15 = 31 characters long.
    const std::string prefix = "save.db.corrupt-";
    // The bounds test comes first, so a range that runs past the end gives false instead of
    // reading beyond the name. A count of 0 gives true.
    const auto isDigits = [&](size_t from, size_t count) {
        return from + count <= name.size() && std::all_of(name.begin() + static_cast<long>(from), name.begin() + static_cast<long>(from + count),
                                                          [](char c) { return c >= '0' && c <= '9'; });
    };
    const size_t stamp = prefix.size();
    // The length must be known to be enough before name[stamp + 8] is read, so the order of these
    // tests matters. Eight digits, a dash and six digits make the 15 characters of the stamp.
    if (!name.starts_with(prefix) || !isDigits(stamp, 8) || name.size() < stamp + 15 || name[stamp + 8] != '-' || !isDigits(stamp + 9, 6))
        return false;
    const size_t rest = stamp + 15;
    if (!hasCounter)
        return name.size() == rest;
    // At least one digit must follow the dash. A name ending in "-2" has 33 characters and passes;
    // one ending in a bare dash has 32 and fails here, though isDigits with a count of 0 would
    // accept it.
    return name.size() > rest + 1 && name[rest] == '-' && isDigits(rest + 1, name.size() - rest - 1);
}

// The fixed seed makes equal sizes give equal bytes, so a test can call this again to get the
// expected contents instead of keeping a copy.
std::string RandomBytes(size_t size)
{
    std::mt19937 generator(1234);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

// A real save of about 300 KB, closed (so its WAL is folded into the file), then cut in half.
void WriteTruncatedSave(const std::string& path)
{
    {
        StoreOpenResult opened = OpenPreferenceStore(path);
        // A failed ASSERT returns from this helper alone, and it compiles only because the helper
        // returns void. The calling test goes on.
        ASSERT_TRUE(opened.store) << opened.error;
        for (int index = 0; index < 300; ++index)
            opened.store->SetString("record" + std::to_string(index), std::string(1000, static_cast<char>('a' + index % 26)));
        ASSERT_TRUE(opened.store->Save());
    }
    // The front half keeps the SQLite header, so the file still begins like a database while its
    // later pages are gone.
    fs::resize_file(path, fs::file_size(path) / 2);
}

// Makes a well-formed SQLite file with a schema of the caller's choice. The cases built on it show
// that a readable database whose tables are not the store's own is handled as damage too.
void WriteDatabase(const std::string& path, const std::string& sql)
{
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

struct DamageCase {
    const char* name;
    // Receives a path in a fresh folder where nothing exists yet, and leaves the damaged save
    // there, with a journal beside it if the case wants one.
    std::function<void(const std::string& path)> damage;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it the struct would be shown as raw bytes.
void PrintTo(const DamageCase& item, std::ostream* out) { *out << item.name; }

class DamagedSaveTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSaveTest, IsMovedAsideWithItsJournalLoggedAndReplacedByAnEmptySave)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    GetParam().damage(path);
    // The contents and the presence of a journal are recorded before the open, because opening
    // moves the files and SQLite may create a journal of its own.
    const std::string original = ReadFileBytes(path);
    const bool hasWal = fs::exists(path + "-wal");
    const std::string originalWal = hasWal ? ReadFileBytes(path + "-wal") : "";

    LogCapture log;
    StoreOpenResult opened = OpenPreferenceStore(path);
    ASSERT_TRUE(opened.store) << opened.error;
    // Damage is not an error to the caller: it gets a usable empty store, and the loss is told
    // through the log.
    EXPECT_TRUE(opened.error.empty());
    EXPECT_TRUE(opened.store->Entries().empty());
    // Writing to the new store puts a fresh save at the old path, so the comparisons below also
    // show that the moved files are untouched by it.
    opened.store->SetInt("legal.tos", 1);
    EXPECT_TRUE(opened.store->Save());

    // The file, its journal when it had one, and the journal's index if SQLite made one while looking.
    const std::vector<fs::path> aside = AsideFiles(folder);
    ASSERT_FALSE(aside.empty());
    // The first of the sorted names is the save without a journal suffix. No name was taken in
    // this fresh folder, so it must have no counter.
    const std::string asidePath = aside[0].string();
    EXPECT_TRUE(IsAsideName(aside[0].filename().string(), false))
        << asidePath;
    EXPECT_EQ(ReadFileBytes(asidePath), original); // moved, never rewritten
    EXPECT_EQ(fs::exists(asidePath + "-wal"), hasWal);
    if (hasWal) {
        EXPECT_EQ(ReadFileBytes(asidePath + "-wal"), originalWal);
    }
    for (const fs::path& file : aside)
        EXPECT_TRUE(file == asidePath || file == asidePath + "-wal" || file == asidePath + "-shm") << file;

    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    // ASSERT stops the test here if the list is empty, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("The save file '" + path + "' is damaged (")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("); moved it to '" + asidePath + "' and started an empty save")) << errors[0];
}

// The last argument turns each case's name into the test's suffix. GoogleTest needs these to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    OpenPreferenceStoreTest, DamagedSaveTest,
    ::testing::Values(
        DamageCase{ "RandomBytes", [](const std::string& path) { WriteFileBytes(path, RandomBytes(8192)); } },
        DamageCase{ "RandomBytesWithAJournal",
                    [](const std::string& path) {
                        WriteFileBytes(path, RandomBytes(4096));
                        WriteFileBytes(path + "-wal", "not a journal either");
                    } },
        DamageCase{ "TruncatedSave", WriteTruncatedSave },
        DamageCase{ "TableOfAnotherShape",
                    [](const std::string& path) {
                        // The table has the expected name but other columns, so looking for the
                        // name alone would not find this damage.
                        WriteDatabase(path, "CREATE TABLE preferences (name TEXT, data BLOB); "
                                            "INSERT INTO preferences VALUES ('a', x'00')");
                    } },
        DamageCase{ "AnotherProgramsDatabase",
                    [](const std::string& path) { WriteDatabase(path, "CREATE TABLE photos (id INTEGER)"); } }),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Formats local time in the pattern that IsAsideName checks, so a test can occupy a name before
// the open wants it. The 15 characters and their terminator fit in the 32 of the buffer.
std::string LocalStamp(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

TEST(OpenPreferenceStoreTest, ADamagedSaveNeverReplacesAnEarlierOneMovedAsideInTheSameSecond)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    // Earlier damaged saves already hold the names of this second and the next few.
    const std::time_t now = std::time(nullptr);
    // The open may happen a little after the clock was read. Taking the stamps from now to now + 4
    // makes the plain name collide even if the second changes in between.
    for (int offset = 0; offset < 5; ++offset)
        WriteFileBytes(path + ".corrupt-" + LocalStamp(now + offset), "earlier damaged save");
    WriteFileBytes(path, RandomBytes(2048));

    LogCapture log;
    ASSERT_TRUE(OpenPreferenceStore(path).store);

    const std::vector<fs::path> aside = AsideFiles(folder);
    // Five files from before plus the one just moved. It had no journal, so any other count means
    // that a file was overwritten or an extra one was left.
    ASSERT_EQ(aside.size(), 6u);
    int earlier = 0;
    for (const fs::path& file : aside) {
        if (ReadFileBytes(file) == "earlier damaged save") {
            ++earlier;
            continue;
        }
        EXPECT_EQ(ReadFileBytes(file), RandomBytes(2048));
        // Its plain name was already taken, so the newly moved save must carry a counter.
        EXPECT_TRUE(IsAsideName(file.filename().string(), true))
            << file;
    }
    EXPECT_EQ(earlier, 5);
    EXPECT_EQ(log.Count(LogLevel::Error, "The save file '" + path + "' is damaged"), 1);
}

TEST(OpenPreferenceStoreTest, AHealthySaveIsOpenedAsItIs)
{
    StoreTestFolder folder;
    const std::string path = folder.File("save.db");
    {
        StoreOpenResult opened = OpenPreferenceStore(path);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->SetString("queststates", "{\"items\":[]}");
        opened.store->SetFloat("zoom", 1.25f);
        ASSERT_TRUE(opened.store->Save());
    }
    // Capturing starts at the second open. Not one line of any level is expected from reopening a
    // good save.
    LogCapture log;
    StoreOpenResult opened = OpenPreferenceStore(path);
    ASSERT_TRUE(opened.store) << opened.error;
    // Only the concrete type tells that the file-backed store was chosen, as the values alone
    // could come from either kind.
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(opened.store.get()), nullptr);
    EXPECT_EQ(opened.store->FindString("queststates"), "{\"items\":[]}");
    EXPECT_EQ(opened.store->FindFloat("zoom"), 1.25f);
    EXPECT_TRUE(AsideFiles(folder).empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(OpenPreferenceStoreTest, MemoryGivesTheInMemoryStore)
{
    StoreOpenResult opened = OpenPreferenceStore(":memory:");
    ASSERT_TRUE(opened.store);
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(opened.store.get()), nullptr);
    // The name must select the in-memory store and not be used as a file name in the working
    // directory.
    EXPECT_FALSE(fs::exists(":memory:"));
}

TEST(OpenPreferenceStoreTest, MissingFoldersAreCreated)
{
    StoreTestFolder folder;
    // Two levels are missing here, so creating just the last folder would not be enough.
    const std::string path = (folder.Path() / "data" / "lanternbrook" / "save.db").string();
    StoreOpenResult opened = OpenPreferenceStore(path);
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->SetInt("a", 1);
    EXPECT_TRUE(opened.store->Save());
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(OpenPreferenceStoreTest, AFolderThatCannotBeMadeGivesAnErrorNamingThePath)
{
    // Root may write anywhere, but nobody can make a folder inside a regular file.
    StoreTestFolder folder;
    WriteFileBytes(folder.File("occupied"), "a file, not a folder");
    // The second member is the path that the error must quote: the folder that could not be made
    // or used, or the save path itself when that is what fails.
    struct Case {
        std::string path;
        std::string named;
    };
    // In the first case the parent is a regular file, and in the second the parent would have to
    // be made inside one. In the third the folder exists but the save path is itself a folder,
    // which must be an error and not damage to move aside.
    for (const Case& item : { Case{ folder.File("occupied") + "/save.db", folder.File("occupied") },
                              Case{ folder.File("occupied") + "/deeper/save.db", folder.File("occupied") + "/deeper" },
                              Case{ folder.Path().string(), folder.Path().string() } }) {
        SCOPED_TRACE(item.path);
        LogCapture log;
        StoreOpenResult opened = OpenPreferenceStore(item.path);
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_NE(opened.error.find("'" + item.named + "'"), std::string::npos) << opened.error;
        EXPECT_TRUE(AsideFiles(folder).empty());
    }
    EXPECT_EQ(ReadFileBytes(folder.File("occupied")), "a file, not a folder");
}

// Sets or clears environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value)
    {
        // Only the first change of a name records the old value. A second Set on the same name
        // would otherwise save the test's own value and restore that.
        if (!saved.contains(name)) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // A null value removes the variable, while an empty string sets it to empty.
        // DefaultStorePathTest needs both.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    // An empty optional means that the variable was not set before, so the destructor removes it
    // instead of leaving it empty.
    std::map<std::string, std::optional<std::string>> saved;
};

TEST(DefaultStorePathTest, FollowsXdgDataHomeOrTheHomeFolder)
{
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is followed. A relative, empty or unset one falls back to
    // .local/share under HOME.
    for (const Case& item : { Case{ "/data/alex", "/home/alex", "/data/alex/lanternbrook/save.db" },
                              Case{ "relative/ignored", "/home/alex", "/home/alex/.local/share/lanternbrook/save.db" },
                              Case{ "", "/home/alex", "/home/alex/.local/share/lanternbrook/save.db" },
                              Case{ nullptr, "/home/sam", "/home/sam/.local/share/lanternbrook/save.db" } }) {
        SCOPED_TRACE(item.expected);
        // Created inside the loop so that the real environment is back before the next case
        // changes it.
        ScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", item.dataHome);
        environment.Set("HOME", item.home);
        EXPECT_EQ(DefaultStorePath(), item.expected);
    }
}

} // namespace
} // namespace Engine
