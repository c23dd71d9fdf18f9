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

// Back on the map with too few dream points for the next quest (or no quest open): go and play the
// dream board. Shows on the way from the title or from the board to the map; done when the board opens.
class TutorialPlayMergeGame : public TutorialMapHint {
public:
    // There is a next quest and the balance pays its price.
    bool HasEnoughDreamPoints() const;

    static void Reflect(Engine::TypeBuilder<TutorialPlayMergeGame>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    Engine::Ref<QuestSystem::Managers::QuestManager> questManager;
    Engine::Subscription changeSubscription;
    Engine::Subscription activateSubscription;
};

} // namespace Modules::Game::Tutorial::Components
