// What the input limits cost on the game's own content: every JSON file of the content folder parsed
// by the game's limited document reader, and by the JSON library alone for comparison. The two
// should stay within a few percent of each other.

#include "bench/support/BenchContent.h"
#include "engine/json/JsonDocument.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadContentTexts()
{
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Bench::FindContentFolder())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

void BM_ParseContentWithLimits(benchmark::State& state)
{
    const std::vector<std::string> texts = ReadContentTexts();
    for (auto _ : state)
        for (const std::string& text : texts) {
            Engine::JsonDocumentResult parsed = Engine::ParseJsonDocument(text);
            benchmark::DoNotOptimize(parsed);
        }
    state.counters["files"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ParseContentWithLimits)->Unit(benchmark::kMicrosecond);

void BM_ParseContentWithTheLibraryAlone(benchmark::State& state)
{
    const std::vector<std::string> texts = ReadContentTexts();
    for (auto _ : state)
        for (const std::string& text : texts) {
            nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
            benchmark::DoNotOptimize(parsed);
        }
    state.counters["files"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ParseContentWithTheLibraryAlone)->Unit(benchmark::kMicrosecond);

} // namespace
