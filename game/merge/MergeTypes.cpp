/*
 * Makes the merge board's classes known to the engine by name. A single function first names the
 * two layers of the tutorial's overlay, then registers the definition assets, and last the
 * components, with an order or a framework base class where one is given. It keeps no state of its
 * own and creates no board objects.
 */
#include "game/merge/MergeTypes.h"

#include "engine/physics/LayerMask.h"
#include "engine/reflection/FieldCodec.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeGameCamera.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/MergeTutorial.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceBadges.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/TrashCan.h"
#include "game/merge/TrashCanLid.h"
#include "game/merge/modes/MergeGameMode.h"
#include "game/merge/popups/MergeGamePopup.h"
#include "game/merge/popups/MergeLevelUpPopup.h"
#include "game/merge/popups/MergeQuestCompletePopup.h"
#include "game/merge/screens/MergeLoadingScreen.h"
#include "game/merge/screens/MergeScreen.h"

namespace Modules::Game::Merge {

void RegisterMergeTypes()
{
    using namespace Engine;
    // The tutorial's overlay and its hole are told apart from the board by their layers.
    LayerMask::SetLayerName(BoardSpace::DarkoutLayerNumber, std::string(BoardSpace::DarkoutLayer));
    LayerMask::SetLayerName(BoardSpace::HoleMaskLayerNumber, std::string(BoardSpace::HoleMaskLayer));
    // The string is the registered name and is given apart from the C++ type, so renaming a class
    // leaves it as it was, while changing the string affects whatever looks the type up by it.
    RegisterAsset<ResourceClass>("ResourceClass");
    RegisterAsset<MergeTileMapData>("MergeTileMapData");
    RegisterAsset<MergeLevelDefinitions>("MergeLevelDefinitions");
    RegisterAsset<MergeQuestSlotScriptable>("MergeQuestSlotScriptable");
    RegisterComponent<Tile>("Tile");
    // The board's index and the order slots exist before the controller looks for them, and the
    // controller reads the pointer before the items move in the same frame.
    RegisterComponent<TileManager>("TileManager").Order(-20);
    RegisterComponent<MergeQuestManager>("MergeQuestManager").Order(-20);
    RegisterComponent<MergeQuestSlot>("MergeQuestSlot");
    RegisterComponent<Supply>("Supply");
    // At -10 the controller falls after the two managers at -20 and ahead of Resource, which sets
    // no order; keep it between them when changing any of these numbers.
    RegisterComponent<MergeGameManager>("MergeGameManager").Order(-10);
    RegisterComponent<Resource>("Resource");
    RegisterComponent<ResourceBadges>("ResourceBadges");
    RegisterComponent<TrashCanLid>("TrashCanLid");
    RegisterComponent<TrashCan>("TrashCan");
    RegisterComponent<MergeTutorial>("MergeTutorial");
    RegisterComponent<MergeGameCamera>("MergeGameCamera");
    // Base names the framework class that the type derives from. Types registered without it, such
    // as MergeTutorial, which derives straight from Engine::Component, state no such parent.
    RegisterComponent<Modes::Merge::MergeGameMode>("MergeGameMode").Base<Framework::GameModes::GameModeBehaviour>();
    RegisterComponent<UI::Screens::Merge::MergeScreen>("MergeScreen").Base<Framework::UI::Screens::ScreenBehaviour>();
    // The leading :: matters here: inside Modules::Game::Merge a plain Framework finds
    // Modules::Framework, but the popup classes live in a separate top-level Framework namespace.
    // The game mode and the screens take their bases from the inner one.
    RegisterComponent<::Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopup>("MergeLevelUpPopup")
        .Base<::Framework::UI::Popups::PopupBehaviour>();
    RegisterComponent<UI::Popups::MergeQuestCompletePopup>("MergeQuestCompletePopup")
        .Base<::Framework::UI::Popups::PopupBehaviour>();
    RegisterComponent<UI::Screens::MergeLoading::MergeLoadingScreen>("MergeLoadingScreen")
        .Base<Framework::UI::Screens::ScreenBehaviour>();
    RegisterComponent<UI::Popups::MergeGamePopup>("MergeGamePopup").Base<::Framework::UI::Popups::PopupBehaviour>();
}

} // namespace Modules::Game::Merge
