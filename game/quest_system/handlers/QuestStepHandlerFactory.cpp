/*
 * Turns a step record into a running handler by way of a table keyed on the record's runtime type.
 * The constructor fills the table through InitHandlers, where each Map call stores a small
 * function that adds one handler type to a given scene object. Create looks the record up, makes a
 * scene object and lets the stored function put the handler on it; Destroy later removes that
 * whole object. A new kind of step needs its own Map line, or Create returns null for it.
 */
#include "game/quest_system/handlers/QuestStepHandlerFactory.h"

#include "engine/scene/Scene.h"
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
#include "game/quest_system/handlers/QuestStepBubbleHandler.h"
#include "game/quest_system/handlers/QuestStepChooseOptionHandler.h"
#include "game/quest_system/handlers/QuestStepDelayHandler.h"
#include "game/quest_system/handlers/QuestStepFadeHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCameraHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCharacterHandler.h"
#include "game/quest_system/handlers/QuestStepPlaceObjectHandler.h"
#include "game/quest_system/handlers/QuestStepPlayerCharacterAnimationHandler.h"
#include "game/quest_system/handlers/QuestStepRemoveObjectHandler.h"
#include "game/quest_system/handlers/QuestStepReplaceVariantHandler.h"
#include "game/quest_system/handlers/QuestStepStoryHandler.h"
#include "game/quest_system/handlers/QuestStepUnlockRoomHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

using namespace DataObjects::Steps;

// The template can be defined in this source file because it is used only here, by InitHandlers.
template <class Step, class Handler>
void QuestStepHandlerFactory::Map()
{
    // Assignment through the index replaces an existing entry, so mapping the same step twice
    // keeps the later handler. The return type is spelled out because a deduced one would drop the
    // reference and try to return a copy of the component.
    handlers[typeid(Step)] = [](Engine::SceneObject& object) -> QuestStepHandler& {
        return object.AddComponent<Handler>();
    };
}

void QuestStepHandlerFactory::InitHandlers()
{
    // Makes a repeated call rebuild the table from nothing instead of adding to old entries.
    handlers.clear();
    Map<QuestStepStory, QuestStepStoryHandler>();
    Map<QuestStepFade, QuestStepFadeHandler>();
    Map<QuestStepBackground, QuestStepBackgroundHandler>();
    Map<QuestStepDelay, QuestStepDelayHandler>();
    // The steps that change the world map.
    Map<QuestStepMoveCamera, QuestStepMoveCameraHandler>();
    Map<QuestStepMoveCharacter, QuestStepMoveCharacterHandler>();
    Map<QuestStepBubble, QuestStepBubbleHandler>();
    Map<QuestStepChooseOption, QuestStepChooseOptionHandler>();
    Map<QuestStepPlaceObject, QuestStepPlaceObjectHandler>();
    Map<QuestStepRemoveObject, QuestStepRemoveObjectHandler>();
    Map<QuestStepReplaceVariant, QuestStepReplaceVariantHandler>();
    // The story opens rooms, and characters may play an animation on cue.
    Map<QuestStepUnlockRoom, QuestStepUnlockRoomHandler>();
    Map<QuestStepPlayerCharacterAnimation, QuestStepPlayerCharacterAnimationHandler>();
}

bool QuestStepHandlerFactory::HasHandler(const QuestStepDefinition& questStepDefinition) const
{
    // Applied to a reference to a polymorphic object, typeid gives the type of the actual record,
    // not QuestStepDefinition.
    return handlers.contains(typeid(questStepDefinition));
}

QuestStepHandler* QuestStepHandlerFactory::Create(Engine::Scene& scene, const QuestStepDefinition* questStepDefinition) const
{
    // Has to come before the lookup: typeid on a dereferenced null pointer of a polymorphic type
    // throws std::bad_typeid.
    if (!questStepDefinition)
        return nullptr;
    const auto it = handlers.find(typeid(*questStepDefinition));
    // Leaving before CreateObject means that an unknown step puts no empty object into the scene.
    if (it == handlers.end())
        return nullptr;
    // The handler comes back without its quest and step; the caller must fill in both before the
    // handler's first frame, since OnStart reads the step.
    return &it->second(scene.CreateObject("QuestStepHandler"));
}

void QuestStepHandlerFactory::Destroy(QuestStepHandler* questStepHandler) const
{
    // Removes the object rather than just the component, because Create made that object for this
    // handler alone.
    if (questStepHandler)
        questStepHandler->GetScene().Destroy(questStepHandler->GetSceneObject());
}

} // namespace Modules::Game::QuestSystem::Handlers
