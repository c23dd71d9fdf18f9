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

// Back on the map after a story, once questId is complete and while chapterId is still open: open the
// quest book again for the next quest. Done when the quest book is shown.
class TutorialQuestBookOpenAfterQuest : public TutorialMapHint {
public:
    std::string popupIdQuestBook = "questbook";
    std::string chapterId;
    std::string questId;

    bool IsQuestComplete() const;
    bool IsChapterComplete() const;

    static void Reflect(Engine::TypeBuilder<TutorialQuestBookOpenAfterQuest>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<QuestSystem::Managers::QuestManager> questManager;
    Engine::Subscription changeSubscription;
    Engine::Subscription popupSubscription;
};

} // namespace Modules::Game::Tutorial::Components
