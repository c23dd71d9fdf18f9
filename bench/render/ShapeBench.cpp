// Painting the art the game makes from shape names before its first frame: the isometric ground
// tiles of the world map (every distinct shape:diamond name in its template) and the panels,
// bars and other shapes of the screens and popups. Each run makes every sprite afresh and paints
// its pixels.

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

std::filesystem::path ContentRoot() { return std::filesystem::path(LB_SOURCE_DIR) / "content"; }

// Every distinct string below the content folder that starts with the prefix, from the files
// whose content paths start with the folder.
std::vector<std::string> NamesInContent(const std::string& folder, const std::string& prefix)
{
    std::set<std::string> names;
    const auto collect = [&](const auto& self, const nlohmann::json& value) -> void {
        if (value.is_string() && value.get<std::string>().starts_with(prefix))
            names.insert(value.get<std::string>());
        else if (value.is_structured())
            for (const auto& member : value)
                self(self, member);
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentRoot() / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            collect(collect, nlohmann::json::parse(std::ifstream(entry.path())));
    }
    return { names.begin(), names.end() };
}

void PaintAll(benchmark::State& state, const std::vector<std::string>& names)
{
    for (auto _ : state) {
        Engine::SpriteFactory factory;
        // Shapes paint their pixels when first needed, as when they are first drawn.
        for (const std::string& name : names)
            benchmark::DoNotOptimize(factory.GetSprite(name)->texture->GetSurface());
    }
    state.counters["sprites"] = static_cast<double>(names.size());
}

void BM_PaintWorldMapGroundTiles(benchmark::State& state)
{
    PaintAll(state, NamesInContent("world_map", "shape:diamond"));
}
BENCHMARK(BM_PaintWorldMapGroundTiles)->Unit(benchmark::kMillisecond);

void BM_PaintScreenShapes(benchmark::State& state)
{
    std::vector<std::string> names = NamesInContent("ui", "shape:");
    for (const char* folder : { "merge", "quest", "quest_book", "tutorial" })
        for (std::string& name : NamesInContent(folder, "shape:"))
            names.push_back(std::move(name));
    PaintAll(state, names);
}
BENCHMARK(BM_PaintScreenShapes)->Unit(benchmark::kMillisecond);

} // namespace
