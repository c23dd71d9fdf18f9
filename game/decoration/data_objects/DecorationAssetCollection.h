#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::DecorationSystem::DataObjects {

// The templates that quests place on the map, each carrying a DecorationAsset with its own
// decorationAssetId. The journal re-creates placed decorations from them.
//   {"type": "DecorationAssetCollection", "assets": ["decorations/FlowerBed.prefab.json", ...]}
class DecorationAssetCollection : public Engine::Asset {
public:
    std::vector<std::shared_ptr<const Engine::Prefab>> assets;

    // The first template whose root DecorationAsset has the id (exact match); templates without one
    // are skipped. Null when none matches.
    std::shared_ptr<const Engine::Prefab> FindById(std::string_view decorationAssetId) const;
    void Clear() { assets.clear(); }
    void Add(std::shared_ptr<const Engine::Prefab> asset) { assets.push_back(std::move(asset)); }

    static void Reflect(Engine::TypeBuilder<DecorationAssetCollection>& type);

private:
    // What each template's root says its kind is, read once (templates are immutable); rebuilt when
    // the list changes.
    struct Entry {
        std::shared_ptr<const Engine::Prefab> prefab;
        bool hasAsset = false;
        std::string decorationAssetId;
    };
    const std::vector<Entry>& GetEntries() const;
    mutable std::vector<Entry> entries;
};

} // namespace Modules::Game::DecorationSystem::DataObjects
