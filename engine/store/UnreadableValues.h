#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PreferenceStore;

// A stored value that the game cannot read (damaged text, a record of the wrong shape, a value of
// the wrong type) is never dropped without a trace: before its owner goes on with the default, and
// later overwrites the key, the value is copied to "<key>.unreadable-<YYYYMMDD-HHMMSS>", which the
// save inspector lists, and a warning names the key and where its value went.

// Copies the key's value (of whatever type) aside and logs the warning; when an earlier copy of that
// key already holds the very same value, nothing is copied and the note is only an info line. Returns
// the key of the copy; empty when the key holds nothing.
std::string KeepUnreadableValue(PreferenceStore& store, std::string_view key, std::string_view reason);

// The text stored under a key that holds a JSON record or a text setting. A missing key gives
// nothing; a value of another type counts as unreadable: it is kept aside and gives nothing.
std::optional<std::string> FindStoredText(PreferenceStore& store, std::string_view key);
// The same for a key that holds an int.
std::optional<int32_t> FindStoredInt(PreferenceStore& store, std::string_view key);

} // namespace Engine
