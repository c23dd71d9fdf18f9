/*
 * Exports a preference store as a JSON object and imports such an object back. Each key maps to an
 * object with a type name and a value, which keeps an int 1 apart from a float 1. Import checks
 * the whole document before it touches the store, then applies the entries in one batch whose end
 * reports whether they were saved.
 */
#include "engine/store/StoreJson.h"

#include "engine/core/FloatText.h"
#include "engine/json/JsonDocument.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceText.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json ValueToJson(const PreferenceValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<int32_t>(&value))
        return *number;
    // Widen through the float's shortest decimal form, so the JSON shows 0.1 rather than
    // 0.100000001490116 and still reads back to the very same float.
    return ParseDouble(FormatPreferenceValue(value)).value_or(0.0);
}

// An empty error means entry is valid; every failure text starts with the key, so it is never
// empty.
struct ParsedEntry {
    PreferenceEntry entry;
    std::string error;
};

ParsedEntry ParseEntry(const std::string& key, const Json& json)
{
    const auto fail = [&](const std::string& what) { return ParsedEntry{ {}, "key '" + key + "': " + what }; };
    if (!json.is_object())
        return fail("expected an object {\"type\": ..., \"value\": ...}");
    // Checked before the lookups below, so a misspelled member is named in the error instead of
    // being reported as a missing one.
    for (const auto& [member, unused] : json.items())
        if (member != "type" && member != "value")
            return fail("unexpected member '" + member + "'");
    const auto typeMember = json.find("type");
    const auto valueMember = json.find("value");
    if (typeMember == json.end() || !typeMember->is_string())
        return fail("\"type\" must be \"string\", \"int\" or \"float\"");
    if (valueMember == json.end())
        return fail("\"value\" is missing");
    const std::optional<PreferenceType> type = ParsePreferenceType(typeMember->get_ref<const std::string&>());
    if (!type)
        return fail("\"type\" must be \"string\", \"int\" or \"float\"");
    const Json& value = *valueMember;
    switch (*type) {
    case PreferenceType::String:
        if (!value.is_string())
            return fail("a string value must be a JSON string");
        return { { key, value.get<std::string>() }, {} };
    case PreferenceType::Int:
        // A number held as floating point, such as 5.0, fails this test even though it is whole.
        if (value.is_number_integer()) {
            // Unsigned numbers above INT64_MAX are out of range either way.
            const bool isInRange = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                              : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
            if (isInRange)
                return { { key, static_cast<int32_t>(value.get<int64_t>()) }, {} };
        }
        return fail("an int value must be a whole number from -2147483648 to 2147483647");
    case PreferenceType::Float: {
        // Whole numbers are accepted too, so 3 becomes 3.0. Anything that is not a number becomes
        // NAN and fails the check below, which also keeps doubles beyond FLT_MAX, such as 1e39,
        // away from the narrowing cast.
        const double number = value.is_number() ? value.get<double>() : NAN;
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX)
            return fail("a float value must be a finite number");
        return { { key, static_cast<float>(number) }, {} };
    }
    }
    return fail("unknown type");
}

} // namespace

StoreExportResult ExportStoreJson(const PreferenceStore& store)
{
    Json root = Json::object();
    // ordered_json keeps insertion order, so the keys appear in the order Entries returns them.
    for (const PreferenceEntry& entry : store.Entries())
        root[entry.key] = Json{ { "type", PreferenceTypeName(TypeOf(entry.value)) }, { "value", ValueToJson(entry.value) } };
    // dump throws type_error on a string that is not valid UTF-8; the caller gets an error and no
    // partial text.
    try {
        return { root.dump(2) + "\n", {} };
    } catch (const Json::type_error& error) {
        return { {}, std::string("the store holds text that is not valid UTF-8 (") + error.what() + ")" };
    }
}

StoreImportResult ImportStoreJson(PreferenceStore& store, std::string_view text, StoreImportMode mode)
{
    JsonDocumentResult parsed = ParseJsonDocument(text);
    if (!parsed.IsOk())
        return { false, "not valid JSON: " + parsed.Describe(), 0 };
    const Json& root = parsed.value;
    if (!root.is_object())
        return { false, "expected a JSON object of keys", 0 };

    // Collected first so that a bad entry returns while the store is still unchanged, even in
    // Replace mode, where the old keys would otherwise be gone already.
    std::vector<PreferenceEntry> entries;
    entries.reserve(root.size());
    for (const auto& [key, value] : root.items()) {
        ParsedEntry parsed = ParseEntry(key, value);
        if (!parsed.error.empty())
            return { false, parsed.error, 0 };
        entries.push_back(std::move(parsed.entry));
    }

    // The batch holds back the commit, so the deletion and the new values reach the SQLite store's
    // file together.
    store.BeginBatch();
    if (mode == StoreImportMode::Replace)
        store.DeleteAll();
    for (const PreferenceEntry& entry : entries) {
        if (const auto* string = std::get_if<std::string>(&entry.value))
            store.SetString(entry.key, *string);
        else if (const auto* number = std::get_if<int32_t>(&entry.value))
            store.SetInt(entry.key, *number);
        else
            store.SetFloat(entry.key, std::get<float>(entry.value));
    }
    store.Save();
    // The setters return nothing, so a write that failed in the loop shows up only here.
    if (!store.EndBatch())
        return { false, "the store could not save the imported keys", 0 };
    return { true, {}, static_cast<int>(entries.size()) };
}

} // namespace Engine
