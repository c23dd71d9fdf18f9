#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Game::DecorationSystem::Manager {
class DecorationManager;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestChapterStateManager;
class QuestStateManager;
} // namespace Modules::Game::QuestSystem::Managers
namespace Modules::Game::Tutorial::Managers {
class TutorialStateManager;
}

namespace Modules::Game::Utilities {

// The testers' keyboard shortcuts for stored progress (only with --dev). Each key acts on the frame
// it goes down, in this order, and several may act in one frame:
//   G  credit 100 coins and 100 dream points
//   Q  forget the quest and chapter states and reload them (nothing stored: a fresh story)
//   C  forget the balances and reload them (the starting balances)
//   M  forget the dream board and start it anew from the starter layout
//   A  delete every stored key (the consent gate asks again on the next start), then reload the
//      balances, the quest, chapter and hint states, clear the decoration journal and start the board anew
//   P, V, R  play the test quest "qtp", "qtv" or "qstep" of the story's developer chapter (which play
//      never reaches): it is made unlocked, not complete and not done, and the quest mode runs it
//   S, D, F  on the decoration "PoolFlowers 1": show its first look and play its spawn, removal or
//      change animation
// A manager that is not in the scene is skipped; its key is deleted all the same.
class ResetPrefs : public Engine::Component {
public:
    static constexpr const char* DecorationToAnimate = "PoolFlowers 1";
    static constexpr const char* TestQuestPopups = "qtp";
    static constexpr const char* TestQuestVariants = "qtv";
    static constexpr const char* TestQuestSteps = "qstep";

    void CreditTestCurrencies();
    void ResetQuests();
    void ResetCurrencies();
    void ResetBoard();
    void ResetAll();
    void PlayTestQuest(const std::string& questId);
    // 0: spawn, 1: removal, 2: change.
    void PlayDecorationAnimation(int animation);

    static void Reflect(Engine::TypeBuilder<ResetPrefs>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ReloadCurrencies();
    void ReloadQuestStates();
    void ReloadTutorialStates();

    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    Engine::Ref<QuestSystem::Managers::QuestChapterStateManager> questChapterStateManager;
    Engine::Ref<QuestSystem::Managers::QuestStateManager> questStateManager;
    Engine::Ref<Tutorial::Managers::TutorialStateManager> tutorialStateManager;
    Engine::Ref<DecorationSystem::Manager::DecorationManager> decorationManager;
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
};

} // namespace Modules::Game::Utilities
