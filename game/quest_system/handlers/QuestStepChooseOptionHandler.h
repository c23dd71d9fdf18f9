#pragma once

#include "engine/core/Ref.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Game::DecorationSystem::Components {
class DecorationAsset;
}

namespace Modules::Game::QuestSystem::Handlers {

// The player picks the look of a decoration of the map in the choose-option popup, which journals
// the choice when confirmed. There is no way back: the popup has no cancel button, and the step
// lasts until the player confirms. When the popup of an earlier choice is still closing, the step
// waits for it to go before it opens its own (only one choice popup may be up at a time).
class QuestStepChooseOptionHandler : public QuestStepHandler {
public:
    // The popup's callbacks: the confirmation closes the popup and ends the step; picking a look
    // changes nothing here (the popup shows it).
    void OnSubmit();
    void OnSelect(int variantId);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowPopup();

    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<Modules::Game::DecorationSystem::Components::DecorationAsset> decoration;
    bool isWaitingForPopup = false;
};

} // namespace Modules::Game::QuestSystem::Handlers
