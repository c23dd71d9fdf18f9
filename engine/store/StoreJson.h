#pragma once

#include <string>
#include <string_view>

namespace Engine {

class PreferenceStore;

// The JSON form of a whole store, used by the save inspector to back up, read and repair a save:
//   {"key": {"type": "int", "value": 1}, ...}
// with the keys sorted. Floats are written in the shortest form that reads back to the same float,
// so an export imported again gives the store it came from, bit for bit.
struct StoreExportResult {
    std::string text;  // the JSON, ending in a newline; empty on error
    std::string error; // set when a value cannot be written as JSON (a string that is not UTF-8)
};
StoreExportResult ExportStoreJson(const PreferenceStore& store);

enum class StoreImportMode {
    Merge,   // the keys of the file are set; other keys stay as they are
    Replace, // the store ends up holding exactly the keys of the file
};

struct StoreImportResult {
    bool isOk = false;
    std::string error; // names the key and what is wrong when the text is rejected
    int importedCount = 0;
};
// Checks the whole text first, so a bad file changes nothing; then writes every key and commits them
// as one transaction.
StoreImportResult ImportStoreJson(PreferenceStore& store, std::string_view text,
                                  StoreImportMode mode = StoreImportMode::Merge);

} // namespace Engine
