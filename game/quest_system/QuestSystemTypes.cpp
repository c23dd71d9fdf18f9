#include "game/quest_system/QuestSystemTypes.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/game_state/GameStateComponent.h"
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
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestStateManager.h"

namespace Modules::Game::QuestSystem {

void RegisterQuestSystemTypes()
{
    using namespace Engine;
    using namespace DataObjects;
    using namespace DataObjects::Steps;
    using Framework::GameState::Components::GameStateComponent;

    RegisterAsset<QuestChapterCollection>("QuestChapterCollection");
    RegisterAsset<QuestChapterDefinition>("QuestChapterDefinition");
    RegisterAsset<QuestDefinition>("QuestDefinition");
    RegisterAsset<QuestCharacterDefinition>("QuestCharacterDefinition");
    RegisterAsset<QuestStepDefinition>("QuestStepDefinition");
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

    RegisterComponent<Managers::QuestStateManager>("QuestStateManager").Base<GameStateComponent>();
    RegisterComponent<Managers::QuestChapterStateManager>("QuestChapterStateManager").Base<GameStateComponent>();
}

} // namespace Modules::Game::QuestSystem
