#pragma once

#include "engine/store/BatchingPreferenceStore.h"

#include <map>

namespace Engine {

// The store that tests and "--store :memory:" use. It keeps the same rules as the SQLite store so
// that code tested against it behaves the same on a player's device: writes are pending until Save
// commits them, a batch turns every Save inside it into one commit at the outermost EndBatch, and a
// rejected write (a float that is not finite) makes the next commit fail and drop every pending
// write. Nothing outlives the object.
class MemoryPreferenceStore final : public BatchingPreferenceStore {
public:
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

    // How many commits have happened; lets tests check that a save of all state was one commit.
    int CommitCount() const { return commitCount; }
    // True while something was written since the last commit.
    bool HasUnsavedChanges() const { return hasUnsavedChanges; }
    // The values as of the last commit: what a restart of the game would find.
    std::vector<PreferenceEntry> CommittedEntries() const;
    // Tests of a full disk: while a cause is set, every commit fails with it and drops its writes,
    // as the SQLite store's does.
    void FailCommitsWith(std::optional<std::string> cause) { failingCommitCause = std::move(cause); }

private:
    using ValueMap = std::map<std::string, PreferenceValue, std::less<>>;

    void Write(std::string_view key, PreferenceValue value);
    const PreferenceValue* FindValue(std::string_view key) const;
    void MarkWritten() { hasUnsavedChanges = true; }
    bool Commit() override;
    bool HasPendingWrites() const override { return hasUnsavedChanges || hasFailedWrite; }

    ValueMap values;    // what reads see, including pending writes
    ValueMap committed; // the state of the last commit
    int commitCount = 0;
    bool hasUnsavedChanges = false;
    std::optional<std::string> failingCommitCause;
};

} // namespace Engine
