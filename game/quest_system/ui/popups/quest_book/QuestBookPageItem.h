#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Widgets::SubmitButton {
class SubmitButton;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestDefinition;
}

namespace Modules::Game::QuestSystem::UI::Popups::QuestBook {

// One quest in the quest book: its frame, picture and title, and a button with its price in dream
// points. The button starts the quest when the player can pay, else asks for more dream points.
class QuestBookPageItem : public Engine::Component {
public:
    Engine::Ref<Engine::Image> slot;
    Engine::Ref<Engine::Image> thumbnail;
    Engine::Ref<Framework::UI::Widgets::SubmitButton::SubmitButton> button;
    Engine::Ref<Engine::Label> title;
    const DataObjects::QuestDefinition* questDefinition = nullptr; // set by the page
    bool didClick = false;                                         // the quest was started from this item

    // Starts the quest (closing the book) when the balance covers its price; otherwise shows the
    // insufficient-dream-points popup over the book. A quest is started once, however often the
    // button is pressed.
    void OnClick();

    static void Reflect(Engine::TypeBuilder<QuestBookPageItem>& type);

protected:
    // The managers are looked up here: the button may be pressed in the frame the item appears,
    // before its first frame.
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    Engine::Ref<Framework::Localization::LocalizationManager> localzationManager;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestBook
