#include "engine/store/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/PrivateFiles.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The engine's one store service. The runtime installs it at start; tests install their own.
PreferenceStore* currentStore = nullptr;

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

struct MoveAsideResult {
    std::string asidePath; // empty when the move failed
    std::string error;
};

// Moves the damaged file to "<path>.corrupt-<YYYYMMDD-HHMMSS>", and its -wal and -shm with it: a
// journal left behind would be replayed into the fresh save that takes the file's place.
MoveAsideResult MoveAside(const std::string& path)
{
    const std::string base = path + ".corrupt-" + TimeStamp();
    std::string aside;
    int code = EEXIST;
    for (int attempt = 1; code == EEXIST && attempt <= 100; ++attempt) {
        aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // Never replace an older damaged save moved aside in the same second.
        code = PrivateFiles::RenameNoReplace(path, aside);
    }
    if (code != 0)
        return { {}, std::strerror(code) };
    for (const char* suffix : { "-wal", "-shm" }) {
        std::error_code error;
        if (!fs::exists(path + suffix, error))
            continue;
        if (const int companionCode = PrivateFiles::RenameNoReplace(path + suffix, aside + suffix); companionCode != 0)
            return { {}, "moved the file to '" + aside + "' but not its " + suffix + " file: " + std::strerror(companionCode) };
    }
    return { aside, {} };
}

} // namespace

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    std::optional<std::string> value = FindString(key);
    return value ? std::move(*value) : std::string(fallback);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const { return FindInt(key).value_or(fallback); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return FindFloat(key).value_or(fallback); }

PreferenceStore& PreferenceStore::Current()
{
    // A broken invariant: some code ran before the runtime (or the test) installed a store.
    if (currentStore == nullptr) {
        std::fputs("PreferenceStore::Current() called before a store was installed\n", stderr);
        std::abort();
    }
    return *currentStore;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { currentStore = store; }

StoreOpenResult OpenPreferenceStore(const std::string& path)
{
    if (path == ":memory:")
        return { std::make_unique<MemoryPreferenceStore>(), {} };
    if (path.empty())
        return { nullptr, "No save file path was given" };

    // Folders made for the save are the player's alone (0700), whatever the umask.
    const fs::path folder = fs::path(path).parent_path();
    if (const PrivateFiles::Result created = PrivateFiles::CreateFolder(folder); !created.isOk)
        return { nullptr, created.error + " (the folder of the save file '" + path + "')" };

    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path);
    if (opened.status == SqlitePreferenceStore::OpenStatus::Failed)
        return { nullptr, opened.message };
    if (opened.status == SqlitePreferenceStore::OpenStatus::Opened)
        return { std::move(opened.store), {} };

    // Damaged: keep the file for whoever wants to rescue it, and let the player go on with a new save.
    const MoveAsideResult moved = MoveAside(path);
    if (moved.asidePath.empty())
        return { nullptr, "The save file '" + path + "' is damaged (" + opened.message + ") and could not be moved aside: " + moved.error };
    Log::Error("The save file '" + path + "' is damaged (" + opened.message + "); moved it to '" + moved.asidePath + "' and started an empty save");

    SqlitePreferenceStore::OpenResult fresh = SqlitePreferenceStore::Open(path);
    if (fresh.status != SqlitePreferenceStore::OpenStatus::Opened)
        return { nullptr, fresh.status == SqlitePreferenceStore::OpenStatus::Failed
                              ? fresh.message
                              : "The new save file '" + path + "' is damaged too (" + fresh.message + ")" };
    return { std::move(fresh.store), {} };
}

std::string DefaultStorePath()
{
    // Relative values of XDG_DATA_HOME are to be ignored, as the base-directory rules say.
    fs::path base;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeText = home != nullptr ? home : "";
        if (homeText.empty()) {
            passwd entry{};
            passwd* found = nullptr;
            char buffer[4096];
            if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_dir != nullptr)
                homeText = found->pw_dir;
        }
        base = homeText.empty() ? fs::path(".") : fs::path(homeText) / ".local" / "share";
    }
    return (base / "lanternbrook" / "save.db").string();
}

} // namespace Engine
