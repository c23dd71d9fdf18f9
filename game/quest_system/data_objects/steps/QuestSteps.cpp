// The reflection of every step record: their fields as content writes them.
#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/data_objects/QuestCharacterDefinition.h"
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

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// The parameter has no name because its value is not used: the enum's type alone selects this
// overload, and the answer is the same for both speakers.
std::span<const Engine::EnumName<QuestStorySpeaker>> EnumNames(QuestStorySpeaker)
{
    // Static because the returned span only points at the array. A plain local array would be gone
    // when the function returns, leaving the caller with a dangling span.
    static const Engine::EnumName<QuestStorySpeaker> names[] = {
        { QuestStorySpeaker::SpeakerLeft, "SpeakerLeft" },
        { QuestStorySpeaker::SpeakerRight, "SpeakerRight" },
    };
    // The array converts to a span that carries its length, so a row added above is included
    // without a count to update.
    return names;
}

// The camera's counterpart of the speaker table. A new CameraTargetType value needs a row here
// too, since the compiler does not compare the table with the enum.
std::span<const Engine::EnumName<CameraTargetType>> EnumNames(CameraTargetType)
{
    // Must stay static for the same reason as the speaker names: the span does not own the rows.
    static const Engine::EnumName<CameraTargetType> names[] = {
        { CameraTargetType::SceneObject, "SceneObject" },
        { CameraTargetType::Coordinate, "Coordinate" },
    };
    return names;
}

// The common base adds no fields of its own, yet it needs this definition because each step below
// names it through Base.
void QuestStepDefinition::Reflect(Engine::TypeBuilder<QuestStepDefinition>&) {}

// Each Field call pairs the name used in content with a pointer to the member. The two are
// independent: a member can be renamed freely if its string stays, while changing the string
// changes what content must write.
void QuestStepBackground::Reflect(Engine::TypeBuilder<QuestStepBackground>& type)
{
    // An empty background is a meaningful value: the handler then hides the picture instead of
    // showing one.
    type.Base<QuestStepDefinition>()
        .Field("background", &QuestStepBackground::background)
        .Field("screenId", &QuestStepBackground::screenId);
}

void QuestStepBubble::Reflect(Engine::TypeBuilder<QuestStepBubble>& type)
{
    // The flag decides whether duration also holds up the quest or only the bubble: when it is
    // false, the step ends while the bubble is still up.
    type.Base<QuestStepDefinition>()
        .Field("characterId", &QuestStepBubble::characterId)
        .Field("locaKey", &QuestStepBubble::locaKey)
        .Field("duration", &QuestStepBubble::duration)
        .Field("waitUntilBubbleDisappears", &QuestStepBubble::waitUntilBubbleDisappears);
}

void QuestStepChooseOption::Reflect(Engine::TypeBuilder<QuestStepChooseOption>& type)
{
    type.Base<QuestStepDefinition>().Field("targetName", &QuestStepChooseOption::targetName);
}

void QuestStepDelay::Reflect(Engine::TypeBuilder<QuestStepDelay>& type)
{
    // Seconds, added to the game time at which the step starts.
    type.Base<QuestStepDefinition>().Field("delay", &QuestStepDelay::delay);
}

void QuestStepFade::Reflect(Engine::TypeBuilder<QuestStepFade>& type)
{
    // The two durations are separate settings. With the defaults, a fade of 2.5 seconds inside a
    // step of 5 leaves 2.5 seconds before the step ends; a fadeDuration above duration would
    // outlast the step.
    type.Base<QuestStepDefinition>()
        .Field("locaKey", &QuestStepFade::locaKey)
        .Field("duration", &QuestStepFade::duration)
        .Field("fadeDuration", &QuestStepFade::fadeDuration)
        .Field("alphaStart", &QuestStepFade::alphaStart)
        .Field("alphaEnd", &QuestStepFade::alphaEnd)
        .Field("hideWhenFinished", &QuestStepFade::hideWhenFinished);
}

void QuestStepMoveCamera::Reflect(Engine::TypeBuilder<QuestStepMoveCamera>& type)
{
    // targetType is an enum, and its spellings are those listed in the CameraTargetType table
    // above.
    type.Base<QuestStepDefinition>()
        .Field("targetType", &QuestStepMoveCamera::targetType)
        .Field("targetId", &QuestStepMoveCamera::targetId)
        .Field("teleport", &QuestStepMoveCamera::teleport);
}

void QuestStepMoveCharacter::Reflect(Engine::TypeBuilder<QuestStepMoveCharacter>& type)
{
    type.Base<QuestStepDefinition>()
        .Field("characterId", &QuestStepMoveCharacter::characterId)
        .Field("targetId", &QuestStepMoveCharacter::targetId);
}

void QuestStepPlaceObject::Reflect(Engine::TypeBuilder<QuestStepPlaceObject>& type)
{
    // objectPrefab is a shared pointer to a constant prefab, a type the step's header only
    // declares; the full definition comes from the Prefab include at the top of this file.
    type.Base<QuestStepDefinition>()
        .Field("targetId", &QuestStepPlaceObject::targetId)
        .Field("objectPrefab", &QuestStepPlaceObject::objectPrefab)
        .Field("objectName", &QuestStepPlaceObject::objectName)
        .Field("decorationId", &QuestStepPlaceObject::decorationId)
        .Field("variantId", &QuestStepPlaceObject::variantId);
}

void QuestStepPlayerCharacterAnimation::Reflect(Engine::TypeBuilder<QuestStepPlayerCharacterAnimation>& type)
{
    type.Base<QuestStepDefinition>()
        .Field("characterId", &QuestStepPlayerCharacterAnimation::characterId)
        .Field("animation", &QuestStepPlayerCharacterAnimation::animation);
}

void QuestStepRemoveObject::Reflect(Engine::TypeBuilder<QuestStepRemoveObject>& type)
{
    type.Base<QuestStepDefinition>().Field("targetId", &QuestStepRemoveObject::targetId);
}

void QuestStepReplaceVariant::Reflect(Engine::TypeBuilder<QuestStepReplaceVariant>& type)
{
    // targetVariantId is a plain number with 0 as its default, so 0 cannot be told apart from a
    // variant that was not set.
    type.Base<QuestStepDefinition>()
        .Field("targetId", &QuestStepReplaceVariant::targetId)
        .Field("targetVariantId", &QuestStepReplaceVariant::targetVariantId);
}

void QuestStepStory::Reflect(Engine::TypeBuilder<QuestStepStory>& type)
{
    // The two characters are references to shared, constant records, while each mood is text of
    // this one line; the same character can thus appear in many lines with different moods. The
    // speaker's spelling comes from the first table in this file.
    type.Base<QuestStepDefinition>()
        .Field("characterLeft", &QuestStepStory::characterLeft)
        .Field("characterLeftMood", &QuestStepStory::characterLeftMood)
        .Field("characterRight", &QuestStepStory::characterRight)
        .Field("characterRightMood", &QuestStepStory::characterRightMood)
        .Field("speaker", &QuestStepStory::speaker)
        .Field("locaKey", &QuestStepStory::locaKey);
}

void QuestStepUnlockRoom::Reflect(Engine::TypeBuilder<QuestStepUnlockRoom>& type)
{
    type.Base<QuestStepDefinition>().Field("roomId", &QuestStepUnlockRoom::roomId);
}

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
