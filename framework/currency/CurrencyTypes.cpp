/*
 * Registers the currency definitions as an asset and the currency manager as a component. The
 * manager is linked to GameStateComponent as its base, which is only named here, not registered.
 */
#include "framework/currency/CurrencyTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateComponent.h"

namespace Modules::Framework::Currency {

void RegisterCurrencyTypes()
{
    Engine::RegisterAsset<DataObjects::CurrencyDefinitions>("CurrencyDefinitions");
    Engine::RegisterComponent<Managers::CurrencyManager>("CurrencyManager")
        .Base<GameState::Components::GameStateComponent>();
}

} // namespace Modules::Framework::Currency
