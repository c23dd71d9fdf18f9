/*
 * Registers the decoration components and their asset collection by name, so that authored data
 * can refer to them.
 */
#include "game/decoration/DecorationTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/game_state/GameStateComponent.h"
#include "game/decoration/DecorationDeveloperKeys.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"
#include "game/decoration/data_objects/DecorationAssetCollection.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopup.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionSlot.h"

namespace Modules::Game::DecorationSystem {

// The strings are the "type" values written in data, as in {"type": "DecorationDeveloperKeys"}.
// Changing one breaks the files that use it, even if the class keeps its name.
void RegisterDecorationTypes()
{
    using namespace Engine;
    RegisterComponent<Components::DecorationDetail>("DecorationDetail");
    RegisterComponent<Components::DecorationComponent>("DecorationComponent");
    // Despite its name this is a component on a scene object; the collection below is the one
    // registered as an asset.
    RegisterComponent<Components::DecorationAsset>("DecorationAsset");
    RegisterAsset<DataObjects::DecorationAssetCollection>("DecorationAssetCollection");
    // The only registration here that names a base class: the manager is a GameStateComponent.
    RegisterComponent<Manager::DecorationManager>("DecorationManager")
        .Base<Framework::GameState::Components::GameStateComponent>();
    RegisterComponent<DecorationDeveloperKeys>("DecorationDeveloperKeys");
    RegisterComponent<UI::Popups::DecoChooseOption::DecoChooseOptionSlot>("DecoChooseOptionSlot");
    RegisterComponent<UI::Popups::DecoChooseOption::DecoChooseOptionPopup>("DecoChooseOptionPopup");
}

} // namespace Modules::Game::DecorationSystem
