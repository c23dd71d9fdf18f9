#pragma once

#include "framework/game_state/GameStateComponent.h"
#include "game/quest_system/data_objects/QuestChapterState.h"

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

// The progress of every chapter ever started, stored under "questchapterstates"; the twin of the
// quest state manager. Changes stay in memory until all game state is saved.
class QuestChapterStateManager : public Framework::GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "questchapterstates";

    // The same story the quest manager plays; it decides which chapter ids are valid.
    std::shared_ptr<const DataObjects::QuestChapterCollection> questChapterCollection;
    DataObjects::QuestChapterStateCollection questChapterStateCollection;

    // The chapter's state, created on first use; null (with a warning) for a chapter that does not exist.
    // Valid until the next state is created.
    DataObjects::QuestChapterState* GetOrCreate(const std::string& chapterId);
    // Sets `unlocked`, whatever the second argument says: a chapter is never locked again.
    void MarkUnlocked(const std::string& chapterId, bool unlocked);
    void MarkComplete(const std::string& chapterId, bool complete);
    void MarkDone(const std::string& chapterId, bool done);
    // False for a chapter without state; they never create one.
    bool IsChapterUnlocked(const std::string& chapterId) const;
    bool IsChapterComplete(const std::string& chapterId) const;
    bool IsChapterDone(const std::string& chapterId) const;

    void LoadGameState() override;
    void SaveGameState() override;
    bool ShouldAutoSave() const override { return false; }

    static void Reflect(Engine::TypeBuilder<QuestChapterStateManager>& type);
};

} // namespace Modules::Game::QuestSystem::Managers
