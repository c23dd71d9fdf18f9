/*
 * Keeps preferences in two maps: values, which reads and writes use, and committed, the state of
 * the last successful commit. Accepted writes and deletes change values and mark it unsaved.
 * Commit then copies values over committed, or copies committed back over values when the save has
 * to fail. The base class decides when Commit runs and picks up failureCause after a failure.
 */
#include "engine/store/MemoryPreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceText.h"
#include "engine/store/StoreMessages.h"

#include <cassert>
#include <cmath>

namespace Engine {
namespace {

// The map iterates in key order, so the result comes out sorted by key.
std::vector<PreferenceEntry> ToEntries(const std::map<std::string, PreferenceValue, std::less<>>& values)
{
    std::vector<PreferenceEntry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values)
        entries.push_back({ key, value });
    return entries;
}

} // namespace

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value)
{
    Write(key, std::string(value));
}

void MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }

void MemoryPreferenceStore::SetFloat(std::string_view key, float value)
{
    // NaN or infinity never reaches values: the key keeps its previous value, and the next commit
    // drops the valid pending writes too.
    if (!std::isfinite(value)) {
        Log::Error(StoreMessages::NonFiniteFloat(key));
        MarkWritten();
        RecordFailedWrite("a float that is not finite under '" + std::string(key) + "'");
        return;
    }
    Write(key, value);
}

void MemoryPreferenceStore::Write(std::string_view key, PreferenceValue value)
{
    MarkWritten();
    // The transparent std::less<> lets find take a string_view without building a string; only a
    // new key needs one.
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

const PreferenceValue* MemoryPreferenceStore::FindValue(std::string_view key) const
{
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::optional<std::string> MemoryPreferenceStore::FindString(std::string_view key) const
{
    const PreferenceValue* value = FindValue(key);
    if (value == nullptr || !std::holds_alternative<std::string>(*value))
        return std::nullopt;
    return std::get<std::string>(*value);
}

std::optional<int32_t> MemoryPreferenceStore::FindInt(std::string_view key) const
{
    const PreferenceValue* value = FindValue(key);
    if (value == nullptr || !std::holds_alternative<int32_t>(*value))
        return std::nullopt;
    return std::get<int32_t>(*value);
}

std::optional<float> MemoryPreferenceStore::FindFloat(std::string_view key) const
{
    const PreferenceValue* value = FindValue(key);
    // No conversion: an int 5 under this key reads as absent, not as 5.0.
    if (value == nullptr || !std::holds_alternative<float>(*value))
        return std::nullopt;
    return std::get<float>(*value);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return FindValue(key) != nullptr; }

std::optional<PreferenceType> MemoryPreferenceStore::FindType(std::string_view key) const
{
    const PreferenceValue* value = FindValue(key);
    if (value == nullptr)
        return std::nullopt;
    return TypeOf(*value);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key)
{
    // Marked even when the key is absent, so the next successful save still raises commitCount.
    MarkWritten();
    auto it = values.find(key);
    if (it != values.end())
        values.erase(it);
}

void MemoryPreferenceStore::DeleteAll()
{
    MarkWritten();
    values.clear();
}

std::vector<PreferenceEntry> MemoryPreferenceStore::Entries() const { return ToEntries(values); }

std::vector<PreferenceEntry> MemoryPreferenceStore::CommittedEntries() const { return ToEntries(committed); }

bool MemoryPreferenceStore::Commit()
{
    if (hasFailedWrite) {
        // All or nothing, as in the SQLite store: the pending writes are dropped together.
        Log::Error(StoreMessages::DiscardedSave(":memory:"));
        // Reads return to the last commit: a key committed as 5 and since set to 7 gives 5 again.
        values = committed;
        hasFailedWrite = false;
        hasUnsavedChanges = false;
        return false;
    }
    // With nothing to store the save succeeds without raising commitCount, even while
    // failingCommitCause is set.
    if (!hasUnsavedChanges)
        return true;
    if (failingCommitCause) {
        Log::Error("Preference store ':memory:': could not commit the save: " + *failingCommitCause);
        failureCause = *failingCommitCause;
        values = committed;
        hasUnsavedChanges = false;
        return false;
    }
    // Copied rather than moved, since reads go on using values.
    committed = values;
    hasUnsavedChanges = false;
    ++commitCount;
    return true;
}

} // namespace Engine
