#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "game/tutorial/components/TutorialComponent.h"

#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Widgets::TypeWriter {
class TypeWriter;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestDefinition;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}

namespace Modules::Game::Tutorial::Components {

// What the four hints of the world map share: a text typed out when the hint shows, and the guard
// every trigger asks first (no hint is showing, and this one is neither showing nor done).
//
// A shown hint stays shown until the player does what it asks, also while the story or the dream
// board is up; its drawing (`content`) is only on while the map's own mode "main" is active, so a
// hint never covers the board or a story scene. Whether it counts as visible does not change.
class TutorialMapHint : public TutorialComponent {
public:
    static constexpr const char* MapGameModeId = "main";

    Engine::Ref<Framework::UI::Widgets::TypeWriter::TypeWriter> typeWriter;
    std::string locaKey;
    Engine::Ref<Engine::SceneObject> content; // the overlay, pointer and text box

    // Activates the hint and types its text (the key itself when it has no text).
    void Show() override;
    // No hint is visible, this one is not visible, and it is not done.
    bool IsGuardPassed() const;
    // The player did what the hint asks: it is marked done, then hidden.
    void Complete();

    static void Reflect(Engine::TypeBuilder<TutorialMapHint>& type);

protected:
    void OnCreate() override;

    // The first quest the quest book would list, or null.
    static const QuestSystem::DataObjects::QuestDefinition* FindNextQuest(const QuestSystem::Managers::QuestManager* quests);
    // There is a next quest and the balance pays its price.
    static bool HasEnoughDreamPoints(const QuestSystem::Managers::QuestManager* quests,
                                     const Framework::Currency::Managers::CurrencyManager* currencies);
    // The switch brings the player to the map from the title or from the dream board.
    static bool IsArrivalOnMap(const std::string& previous, const std::string& current);

    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;

    // Types the hint's text afresh.
    void WriteText();

private:
    void ShowContentFor(const std::string& gameModeId);

    Engine::Subscription contentSubscription;
};

} // namespace Modules::Game::Tutorial::Components
