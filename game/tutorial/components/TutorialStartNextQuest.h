#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "game/tutorial/components/TutorialMapHint.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}

namespace Modules::Game::Tutorial::Components {

// Back on the map with enough dream points for the next quest: open the quest book. Shows on the way
// from the title or from the board to the map; done when the quest book is shown.
class TutorialStartNextQuest : public TutorialMapHint {
public:
    std::string popupIdQuestBook = "questbook";

    // There is a next quest and the balance pays its price.
    bool HasEnoughDreamPoints() const;

    static void Reflect(Engine::TypeBuilder<TutorialStartNextQuest>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<QuestSystem::Managers::QuestManager> questManager;
    Engine::Subscription changeSubscription;
    Engine::Subscription popupSubscription;
};

} // namespace Modules::Game::Tutorial::Components
