/*
 * Reads typed settings from a preference store and sets aside values that do not fit.
 * FindStoredText and FindStoredInt ask for the key's type first: a wrong type goes to
 * KeepUnreadableValue, a right one is read by the matching getter. KeepUnreadableValue loads the
 * value as a variant, looks for an equal copy among the store's entries, and writes and saves a
 * new copy if there is none. The original key is left as it was.
 */
#include "engine/store/UnreadableValues.h"

#include "engine/core/Abbreviate.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace Engine {
namespace {

// The stored type picks the getter. The result is empty for a missing key, and also when the
// getter finds no value after all.
std::optional<PreferenceValue> FindValue(const PreferenceStore& store, std::string_view key)
{
    const std::optional<PreferenceType> type = store.FindType(key);
    if (!type)
        return std::nullopt;
    switch (*type) {
    case PreferenceType::String:
        if (auto text = store.FindString(key))
            return PreferenceValue(std::move(*text));
        break;
    case PreferenceType::Int:
        if (auto number = store.FindInt(key))
            return PreferenceValue(*number);
        break;
    case PreferenceType::Float:
        if (auto number = store.FindFloat(key))
            return PreferenceValue(*number);
        break;
    }
    return std::nullopt;
}

// The last branch takes the float without testing for it, so it relies on the variant holding just
// these three types; std::get throws on another one.
void Store(PreferenceStore& store, std::string_view key, const PreferenceValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        store.SetString(key, *text);
    else if (const auto* number = std::get_if<int32_t>(&value))
        store.SetInt(key, *number);
    else
        store.SetFloat(key, std::get<float>(value));
}

const char* TypeWord(PreferenceType type)
{
    switch (type) {
    case PreferenceType::String: return "text";
    case PreferenceType::Int: return "an int";
    case PreferenceType::Float: return "a float";
    }
    return "another type";
}

} // namespace

std::string KeepUnreadableValue(PreferenceStore& store, std::string_view key, std::string_view reason)
{
    const std::optional<PreferenceValue> value = FindValue(store, key);
    if (!value)
        return {};
    const std::string prefix = std::string(key) + ".unreadable-";
    std::string asideKey;
    // Values are compared as variants, so the type counts as well as the content: an int 1 does
    // not match a float 1.0.
    for (const PreferenceEntry& entry : store.Entries())
        if (entry.key.starts_with(prefix) && entry.value == *value)
            asideKey = entry.key; // kept at an earlier start already
    const std::string what = "Unreadable stored value of '" + std::string(key) + "' (" + Abbreviate(reason, 160) + ")";
    if (!asideKey.empty()) {
        // Warned about when it was kept: a value read again (at every start, or every frame) says so
        // once, not once a read.
        Log::Info(what + ": kept as '" + asideKey + "' already");
        return asideKey;
    }
    const std::string base = prefix + Calendar::Now().ToCompactString();
    asideKey = base;
    // Needed when two different values of one key are set aside within the same second: the second
    // copy gets "-2", the next "-3", and no earlier copy is overwritten.
    for (int attempt = 2; store.HasKey(asideKey); ++attempt)
        asideKey = base + "-" + std::to_string(attempt);
    Store(store, asideKey, *value);
    // Saved here because the caller may overwrite the key as soon as this returns.
    store.Save();
    Log::Warning(what + ": kept it as '" + asideKey + "', going on with the default");
    return asideKey;
}

std::optional<std::string> FindStoredText(PreferenceStore& store, std::string_view key)
{
    const std::optional<PreferenceType> type = store.FindType(key);
    if (!type)
        return std::nullopt;
    if (*type != PreferenceType::String) {
        KeepUnreadableValue(store, key, std::string(TypeWord(*type)) + " where text belongs");
        return std::nullopt;
    }
    return store.FindString(key);
}

std::optional<int32_t> FindStoredInt(PreferenceStore& store, std::string_view key)
{
    const std::optional<PreferenceType> type = store.FindType(key);
    if (!type)
        return std::nullopt;
    if (*type != PreferenceType::Int) {
        KeepUnreadableValue(store, key, std::string(TypeWord(*type)) + " where an int belongs");
        return std::nullopt;
    }
    return store.FindInt(key);
}

} // namespace Engine
