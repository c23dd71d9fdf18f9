// What a save costs on disk: the game writes its records and commits them with a full sync, either
// all of them in one batch (a save of all game state) or one record at a time (the merge board).

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A save file in a fresh folder under the temporary folder (TMPDIR picks the disk), removed after.
class BenchSave {
public:
    BenchSave()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lb-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            folder = pattern;
        Engine::SqlitePreferenceStore::OpenResult opened = Engine::SqlitePreferenceStore::Open((folder / "save.db").string());
        store = std::move(opened.store);
        error = opened.message;
    }
    ~BenchSave()
    {
        store.reset();
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
    BenchSave(const BenchSave&) = delete;
    BenchSave& operator=(const BenchSave&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<Engine::SqlitePreferenceStore> store;
    std::string error;
};

// A record shaped like the game's state collections, about 1 KB of JSON.
std::string MakeRecord(int seed)
{
    std::string record = "{\"items\":[";
    for (int index = 0; record.size() < 1000; ++index) {
        if (index > 0)
            record += ",";
        record += "{\"id\":\"quest_" + std::to_string(seed * 100 + index) + "\",\"state\":" + std::to_string(index % 3) + ",\"unlocked\":true}";
    }
    return record + "]}";
}

// Changes one digit so that every round writes different bytes.
void Touch(std::string& record, int round) { record[record.size() - 3] = static_cast<char>('0' + round % 10); }

void BM_StoreSaveTenRecordsInOneBatch(benchmark::State& state)
{
    BenchSave save;
    if (!save.store) {
        state.SkipWithError(save.error.c_str());
        return;
    }
    std::vector<std::string> keys;
    std::vector<std::string> records;
    for (int index = 0; index < 10; ++index) {
        keys.push_back("record" + std::to_string(index));
        records.push_back(MakeRecord(index));
    }
    int round = 0;
    for (auto _ : state) {
        save.store->BeginBatch();
        for (size_t index = 0; index < keys.size(); ++index) {
            Touch(records[index], round);
            save.store->SetString(keys[index], records[index]);
            save.store->Save();
        }
        if (!save.store->EndBatch()) {
            state.SkipWithError("the commit failed");
            break;
        }
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * 10);
    state.SetBytesProcessed(state.iterations() * 10 * static_cast<int64_t>(records[0].size()));
}
BENCHMARK(BM_StoreSaveTenRecordsInOneBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StoreSaveOneRecord(benchmark::State& state)
{
    BenchSave save;
    if (!save.store) {
        state.SkipWithError(save.error.c_str());
        return;
    }
    std::string record = MakeRecord(0);
    int round = 0;
    for (auto _ : state) {
        Touch(record, round++);
        save.store->SetString("merge_game_state", record);
        if (!save.store->Save()) {
            state.SkipWithError("the commit failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_StoreSaveOneRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
