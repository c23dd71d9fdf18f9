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

// Over the quest book, while the first open quest is the one this hint teaches: start it here.
//   shows when the quest book (popupIdQuestBook) is shown and questId is the first quest listed;
//   done when questId starts.
// Its text and finger are about the book's first price: while the book is closed (the player closed
// it without starting the quest) they are not drawn, and they come back when the book opens again.
class TutorialFirstQuest : public TutorialMapHint {
public:
    std::string questId;
    std::string popupIdQuestBook = "questbook";

    // There is a next quest and it is questId.
    bool IsFirstQuestInList() const;

    static void Reflect(Engine::TypeBuilder<TutorialFirstQuest>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<QuestSystem::Managers::QuestManager> questManager;
    Engine::Subscription popupSubscription;
    Engine::Subscription questStartSubscription;
};

} // namespace Modules::Game::Tutorial::Components
