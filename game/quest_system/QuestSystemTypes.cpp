/*
 * Ties the story's C++ classes to the names by which they can be referred to as data. One function
 * does it all in groups: the chapter, quest and step assets first, then the managers, the step
 * handlers, the popups and screens, and last the quest game mode. Components that build on a
 * shared behaviour also state it through Base. The includes are long because each registered class
 * has to be known here by its full type.
 */
#include "game/quest_system/QuestSystemTypes.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_state/GameStateComponent.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "framework/ui/screens/ScreenBehaviour.h"
#include "game/modes/quest/QuestGameMode.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestCharacterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/data_objects/steps/QuestStepBackground.h"
#include "game/quest_system/data_objects/steps/QuestStepBubble.h"
#include "game/quest_system/data_objects/steps/QuestStepChooseOption.h"
#include "game/quest_system/data_objects/steps/QuestStepDelay.h"
#include "game/quest_system/data_objects/steps/QuestStepFade.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCamera.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCharacter.h"
#include "game/quest_system/data_objects/steps/QuestStepPlaceObject.h"
#include "game/quest_system/data_objects/steps/QuestStepPlayerCharacterAnimation.h"
#include "game/quest_system/data_objects/steps/QuestStepRemoveObject.h"
#include "game/quest_system/data_objects/steps/QuestStepReplaceVariant.h"
#include "game/quest_system/data_objects/steps/QuestStepStory.h"
#include "game/quest_system/data_objects/steps/QuestStepUnlockRoom.h"
#include "game/quest_system/handlers/QuestStepBackgroundHandler.h"
#include "game/quest_system/handlers/QuestStepDelayHandler.h"
#include "game/quest_system/handlers/QuestStepFadeHandler.h"
#include "game/quest_system/handlers/QuestStepPlayerCharacterAnimationHandler.h"
#include "game/quest_system/handlers/QuestStepStoryHandler.h"
#include "game/quest_system/handlers/QuestStepUnlockRoomHandler.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "game/quest_system/ui/popups/chapter_complete/ChapterCompletePopup.h"
#include "game/quest_system/ui/popups/chapter_start/ChapterStartPopup.h"
#include "game/quest_system/ui/popups/quest_complete/QuestCompletePopup.h"
#include "game/quest_system/ui/popups/quest_fade/QuestFadePopup.h"
#include "game/quest_system/ui/screens/quest/QuestScreen.h"
#include "game/quest_system/ui/screens/quest_chapter_complete/QuestChapterCompleteScreen.h"
#include "game/quest_system/ui/screens/quest_chapter_start/QuestChapterStartScreen.h"
#include "game/ui/panels/quest_story/QuestStoryPopup.h"
#include "game/ui/popups/fake_game/FakeGamePopup.h"
#include "game/ui/popups/insufficient_dream_points/InsufficientDreamPointsPopup.h"

namespace Modules::Game::QuestSystem {

// Has to run before anything looks these types up by name, since the link between a name and its
// class is made by these calls. A new step, handler, popup or screen of the story needs its own
// line here as well as its class.
void RegisterQuestSystemTypes()
{
    using namespace Engine;
    using namespace DataObjects;
    using namespace DataObjects::Steps;
    using Framework::GameState::Components::GameStateComponent;

    // Each string in this function repeats the class name without its namespaces, the same form as
    // "type": "MainGameMode" in authored data. The compiler does not compare the two. If a class
    // is renamed, its string stays as it was, and data written with the old name still matches;
    // changing the string means changing that data too.
    RegisterAsset<QuestChapterCollection>("QuestChapterCollection");
    RegisterAsset<QuestChapterDefinition>("QuestChapterDefinition");
    RegisterAsset<QuestDefinition>("QuestDefinition");
    RegisterAsset<QuestCharacterDefinition>("QuestCharacterDefinition");
    // This type has no include of its own above; its declaration arrives through one of the other
    // quest headers. Keep that in mind before removing an include that looks unneeded.
    RegisterAsset<QuestStepDefinition>("QuestStepDefinition");
    // The thirteen step types from here on are plain data assets. The code that acts on a step is
    // registered apart from them, as a handler component further down.
    RegisterAsset<QuestStepBackground>("QuestStepBackground");
    RegisterAsset<QuestStepBubble>("QuestStepBubble");
    RegisterAsset<QuestStepChooseOption>("QuestStepChooseOption");
    RegisterAsset<QuestStepDelay>("QuestStepDelay");
    RegisterAsset<QuestStepFade>("QuestStepFade");
    RegisterAsset<QuestStepMoveCamera>("QuestStepMoveCamera");
    RegisterAsset<QuestStepMoveCharacter>("QuestStepMoveCharacter");
    RegisterAsset<QuestStepPlaceObject>("QuestStepPlaceObject");
    RegisterAsset<QuestStepPlayerCharacterAnimation>("QuestStepPlayerCharacterAnimation");
    RegisterAsset<QuestStepRemoveObject>("QuestStepRemoveObject");
    RegisterAsset<QuestStepReplaceVariant>("QuestStepReplaceVariant");
    RegisterAsset<QuestStepStory>("QuestStepStory");
    RegisterAsset<QuestStepUnlockRoom>("QuestStepUnlockRoom");

    // Both state managers name GameStateComponent as their base, which marks them as part of the
    // game state. QuestManager below states no base.
    RegisterComponent<Managers::QuestStateManager>("QuestStateManager").Base<GameStateComponent>();
    RegisterComponent<Managers::QuestChapterStateManager>("QuestChapterStateManager").Base<GameStateComponent>();
    RegisterComponent<Managers::QuestManager>("QuestManager");

    using Handlers::QuestStepHandler;
    // The shared handler type is registered first, and the six handlers after it name it as their
    // base.
    RegisterComponent<QuestStepHandler>("QuestStepHandler");
    // Steps and handlers are not paired one to one here. Delay has both a "QuestStepDelay" asset
    // and a "QuestStepDelayHandler", while Bubble has just its asset, so adding a step type does
    // not by itself add a handler.
    RegisterComponent<Handlers::QuestStepDelayHandler>("QuestStepDelayHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepBackgroundHandler>("QuestStepBackgroundHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepStoryHandler>("QuestStepStoryHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepFadeHandler>("QuestStepFadeHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepUnlockRoomHandler>("QuestStepUnlockRoomHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepPlayerCharacterAnimationHandler>("QuestStepPlayerCharacterAnimationHandler")
        .Base<QuestStepHandler>();

    using ::Framework::UI::Popups::PopupBehaviour;
    using Framework::UI::Screens::ScreenBehaviour;
    // PopupBehaviour lives in the global Framework namespace, hence the leading :: in its using
    // line. Without it, Framework would mean Modules::Framework, where ScreenBehaviour is found.
    // Game::UI is spelled out for a similar reason: plain UI would mean QuestSystem::UI here.
    RegisterComponent<Game::UI::Panels::QuestStory::QuestStoryPopup>("QuestStoryPopup").Base<PopupBehaviour>();
    RegisterComponent<QuestSystem::UI::Popups::QuestFade::QuestFadePopup>("QuestFadePopup").Base<PopupBehaviour>();
    // The start and the completion of a chapter each have a popup and a screen, and their names
    // differ by more than the ending: "ChapterStartPopup" but "QuestChapterStartScreen".
    RegisterComponent<QuestSystem::UI::Popups::ChapterStart::ChapterStartPopup>("ChapterStartPopup").Base<PopupBehaviour>();
    RegisterComponent<QuestSystem::UI::Popups::ChapterComplete::ChapterCompletePopup>("ChapterCompletePopup")
        .Base<PopupBehaviour>();
    RegisterComponent<QuestSystem::UI::Popups::QuestComplete::QuestCompletePopup>("QuestCompletePopup").Base<PopupBehaviour>();
    RegisterComponent<Game::UI::Popups::InsufficientDreamPoints::InsufficientDreamPointsPopup>("InsufficientDreamPointsPopup")
        .Base<PopupBehaviour>();
    RegisterComponent<Game::UI::Popups::FakeGame::FakeGamePopup>("FakeGamePopup").Base<PopupBehaviour>();
    // From here the base changes from PopupBehaviour to ScreenBehaviour. A screen registered with
    // the popup base would be described as the wrong kind of component.
    RegisterComponent<QuestSystem::UI::Screens::Quest::QuestScreen>("QuestScreen").Base<ScreenBehaviour>();
    RegisterComponent<QuestSystem::UI::Screens::QuestChapterStart::QuestChapterStartScreen>("QuestChapterStartScreen")
        .Base<ScreenBehaviour>();
    RegisterComponent<QuestSystem::UI::Screens::QuestChapterComplete::QuestChapterCompleteScreen>("QuestChapterCompleteScreen")
        .Base<ScreenBehaviour>();
    // The one game mode registered in this function. Its authored field, screenId, is listed in
    // QuestGameMode::Reflect, not here.
    RegisterComponent<Modes::Quest::QuestGameMode>("QuestGameMode").Base<Framework::GameModes::GameModeBehaviour>();
}

} // namespace Modules::Game::QuestSystem
