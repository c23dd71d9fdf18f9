/*
 * Pays an authored reward once through the currency manager looked up in OnStart, then hides the
 * popup.
 */
#include "game/ui/popups/fake_game/FakeGamePopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/currency/managers/CurrencyManager.h"

namespace Modules::Game::UI::Popups::FakeGame {

void FakeGamePopup::OnStart()
{
    PopupBehaviour::OnStart();
    currencyManager = GetScene().FindFirst<Framework::Currency::Managers::CurrencyManager>();
}

void FakeGamePopup::Collect()
{
    Framework::Currency::Managers::CurrencyManager* currencies = currencyManager.Get();
    // A press without a currency manager leaves isCollected false, so the reward is not used up by
    // it.
    if (!currencies || isCollected)
        return;
    // Set before the credit, so a further call finds the reward already taken.
    isCollected = true;
    currencies->Credit(currencyQuantity);
    Hide();
}

void FakeGamePopup::Reflect(Engine::TypeBuilder<FakeGamePopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("currencyQuantity", &FakeGamePopup::currencyQuantity)
        .Method("Collect", &FakeGamePopup::Collect);
}

} // namespace Modules::Game::UI::Popups::FakeGame
