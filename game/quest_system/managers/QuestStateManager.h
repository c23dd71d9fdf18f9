#pragma once

#include "framework/game_state/GameStateComponent.h"
#include "game/quest_system/data_objects/QuestState.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterCollection;
}

namespace Modules::Game::QuestSystem::Managers {

// The progress of every quest ever unlocked, stored under "queststates". It answers flag questions
// and changes flags for the quest manager, and knows nothing of the order of play. Changes stay in
// memory until all game state is saved.
class QuestStateManager : public Framework::GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "queststates";

    // The same story the quest manager plays; it decides which quest ids are valid.
    std::shared_ptr<const DataObjects::QuestChapterCollection> questChapterCollection;
    DataObjects::QuestStateCollection questStateCollection;

    // The quest's state, created on first use; null (with a warning) for a quest that does not exist.
    // Valid until the next state is created.
    DataObjects::QuestState* GetOrCreate(const std::string& questId);
    // Sets `unlocked`, whatever the second argument says: a quest is never locked again.
    void MarkUnlocked(const std::string& questId, bool unlocked);
    // Logs the flag it replaces ("quest state before complete: False") as a warning first.
    void MarkComplete(const std::string& questId, bool complete);
    void MarkDone(const std::string& questId, bool done);
    // False for a quest without state; they never create one.
    bool IsQuestUnlocked(const std::string& questId) const;
    bool IsQuestComplete(const std::string& questId) const;
    bool IsQuestDone(const std::string& questId) const;

    void LoadGameState() override;
    void SaveGameState() override;
    bool ShouldAutoSave() const override { return false; }

    static void Reflect(Engine::TypeBuilder<QuestStateManager>& type);
};

} // namespace Modules::Game::QuestSystem::Managers
