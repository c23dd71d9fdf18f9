#pragma once

#include "engine/core/Ref.h"
#include "framework/currency/data_objects/CurrencyQuantity.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}

namespace Modules::Game::UI::Popups::FakeGame {

// "fakegame": a small gift of a fixed, authored reward that its collect control pays out.
class FakeGamePopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    Framework::Currency::DataObjects::CurrencyQuantity currencyQuantity;

    // Credits the reward and hides the popup; nothing without a currency manager, and nothing more
    // for a second press while the popup slides out.
    void Collect();

    static void Reflect(Engine::TypeBuilder<FakeGamePopup>& type);

protected:
    void OnStart() override;

private:
    bool isCollected = false;
};

} // namespace Modules::Game::UI::Popups::FakeGame
