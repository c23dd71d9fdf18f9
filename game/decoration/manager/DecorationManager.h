#pragma once

#include "framework/game_state/GameStateComponent.h"
#include "game/decoration/data_objects/DecorationJournal.h"

#include <memory>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::DecorationSystem::Components {
class DecorationAsset;
}
namespace Modules::Game::DecorationSystem::DataObjects {
class DecorationAssetCollection;
}

namespace Modules::Game::DecorationSystem::Manager {

// Keeps the journal of every decoration change made in play and rebuilds the map from it on load:
// the journal is replayed from its start against the authored scene, so a decoration that was
// placed, restyled and removed goes through the same steps again.
//   {"type": "DecorationManager", "decorationAssetCollection": "decorations/DecorationAssets.json"}
class DecorationManager : public Framework::GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "decorationjournal";

    // Empty from creation, so tracking works before the load; replaced by the stored one on load.
    DataObjects::DecorationJournal journal;
    std::shared_ptr<const DataObjects::DecorationAssetCollection> decorationAssetCollection;

    // Each appends one item with the decoration's current id, kind, variant and position (and, for a
    // spawn, its scene-object name). Nothing is stored until the next save of all game state.
    void TrackSpawnAsset(const Components::DecorationAsset& decorationAsset);
    void TrackChangeAsset(const Components::DecorationAsset& decorationAsset);
    void TrackDestroyAsset(const Components::DecorationAsset& decorationAsset);

    // The first live decoration (active, not being removed) with the instance id, searched anew on
    // every call; null when there is none.
    Components::DecorationAsset* FindById(std::string_view decorationId) const;

    // Replays the journal in order, without animations. Items that cannot be applied (an unknown
    // template, a decoration that is not there, an unknown operation) are skipped and kept.
    void RestoreAssets();

    void LoadGameState() override;
    void SaveGameState() override;

    static void Reflect(Engine::TypeBuilder<DecorationManager>& type);
};

} // namespace Modules::Game::DecorationSystem::Manager
