#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// One stored value. The type is stored with it: reading a key as another type reads it as absent.
using PreferenceValue = std::variant<std::string, int32_t, float>;

enum class PreferenceType { String,
                            Int,
                            Float };

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    bool operator==(const PreferenceEntry&) const = default;
};

// The player's save: typed keys, as the game's records are kept one key per record.
// Writes go into an open transaction; Save commits it, so "write then flush" is one durable commit.
// Inside a batch (BeginBatch/EndBatch, nestable) Save only marks the batch dirty and the outermost
// EndBatch commits once: a save of all game state is then one atomic transaction.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    // Absent when the key is missing or holds another type.
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;
    virtual std::optional<int32_t> FindInt(std::string_view key) const = 0;
    virtual std::optional<float> FindFloat(std::string_view key) const = 0;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<PreferenceType> FindType(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every key with its value, sorted by key.
    virtual std::vector<PreferenceEntry> Entries() const = 0;

    // Commits what was written since the last commit. Returns false when the write failed.
    virtual bool Save() = 0;
    // Why the last save that had something to commit failed, in words ("disk full"); nothing once a
    // later one succeeded. The game shows it to the player and reports it at exit.
    virtual std::optional<std::string> FindSaveFailure() const { return std::nullopt; }
    virtual void BeginBatch() = 0;
    virtual bool EndBatch() = 0;

    // Runs after every commit that stored something, before the Save (or the outermost EndBatch)
    // that made it returns; not after a failed commit nor after a save with nothing to store. The web
    // build writes the save's folder back to the browser's storage from here (SaveStorage::Flush).
    void SetCommitListener(std::function<void()> listener) { commitListener = std::move(listener); }

    // The store the game uses; installed by the runtime, replaced in tests. Current() aborts when
    // no store is installed: reaching the save before start-up is a bug, not a state to handle.
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);

protected:
    void NotifyCommitted() const
    {
        if (commitListener)
            commitListener();
    }

private:
    std::function<void()> commitListener;
};

// RAII batch: all saves inside become one commit at the end of the scope.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store(store) { store.BeginBatch(); }
    ~PreferenceBatch() { store.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store;
};

// Opening a store: ":memory:" gives the in-memory store; otherwise a SQLite file. A missing folder is
// created; a file that is not a database or fails its integrity check is moved aside (never
// deleted), an error is logged and an empty store is opened in its place.
struct StoreOpenResult {
    std::unique_ptr<PreferenceStore> store;
    std::string error; // set when the store could not be opened at all (store is then null)
};
StoreOpenResult OpenPreferenceStore(const std::string& path);

// The default save location: $XDG_DATA_HOME/lanternbrook/save.db (or ~/.local/share/...).
std::string DefaultStorePath();

} // namespace Engine
