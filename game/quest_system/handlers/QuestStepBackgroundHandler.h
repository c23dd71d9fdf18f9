#pragma once

#include "engine/core/Ref.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Framework::UI::Screens {
class ScreenManager;
}

namespace Modules::Game::QuestSystem::Handlers {

// Shows the step's picture behind the story on the quest screen, or hides the picture when the step
// has none. It always uses the screen "quest", and finishes at once, also without that screen.
class QuestStepBackgroundHandler : public QuestStepHandler {
protected:
    void OnStart() override;

private:
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
};

} // namespace Modules::Game::QuestSystem::Handlers
