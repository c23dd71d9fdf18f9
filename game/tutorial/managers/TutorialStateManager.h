#pragma once

#include "framework/game_state/GameStateComponent.h"
#include "game/tutorial/data_objects/TutorialStateCollection.h"

#include <string>

namespace Modules::Game::Tutorial::Managers {

// Which hints of the world map are done, stored under "tutorialstates". A hint marked done reaches
// the store only with the next save of all game state.
class TutorialStateManager : public Framework::GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "tutorialstates";

    DataObjects::TutorialStateCollection tutorialStateCollection;

    // The hint's state, created (not done) on first use; an existing one is answered with the warning
    // "Tutorial already completed: " + id. Valid until the next state is created.
    DataObjects::TutorialState& GetOrCreate(const std::string& tutorialId);
    void MarkDone(const std::string& tutorialId, bool done);
    // False for a hint without state.
    bool IsTutorialDone(const std::string& tutorialId) const;
    // Forgets every state (the developer reset); a load afterwards reads the store again.
    void ResetCollection() { tutorialStateCollection = {}; }

    // Replaces the states with the stored ones; a stored text that does not read as the record is
    // warned about ("Failed to deserialize tutorialstates") and the states stay as they were.
    void LoadGameState() override;
    void SaveGameState() override;
    bool ShouldAutoSave() const override { return false; }
};

} // namespace Modules::Game::Tutorial::Managers
