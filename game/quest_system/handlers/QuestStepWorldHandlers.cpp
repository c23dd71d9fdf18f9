// The handlers of the steps that change the world map: the story's camera, characters walking and
// speaking, and the decorations placed, removed, restyled and chosen by the player.
//
// A step whose target, template or look is missing from the content cannot do its work. Rather than
// leave the story standing still for good, such a step warns (the content's mistake, by name), logs
// an error that it is skipped, and ends.
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/character/components/CharacterBubbleComponent.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/components/WaypointComponent.h"
#include "game/character/managers/CharacterManager.h"
#include "game/character/managers/WaypointManager.h"
#include "game/decoration/DecorationMessages.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopupArgs.h"
#include "game/quest_system/QuestMessages.h"
#include "game/quest_system/data_objects/steps/QuestStepBubble.h"
#include "game/quest_system/data_objects/steps/QuestStepChooseOption.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCamera.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCharacter.h"
#include "game/quest_system/data_objects/steps/QuestStepPlaceObject.h"
#include "game/quest_system/data_objects/steps/QuestStepRemoveObject.h"
#include "game/quest_system/data_objects/steps/QuestStepReplaceVariant.h"
#include "game/quest_system/handlers/QuestStepBubbleHandler.h"
#include "game/quest_system/handlers/QuestStepChooseOptionHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCameraHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCharacterHandler.h"
#include "game/quest_system/handlers/QuestStepPlaceObjectHandler.h"
#include "game/quest_system/handlers/QuestStepRemoveObjectHandler.h"
#include "game/quest_system/handlers/QuestStepReplaceVariantHandler.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"

#include <string>

namespace Modules::Game::QuestSystem::Handlers {

using namespace DataObjects::Steps;
using Character::Managers::CharacterManager;
using Character::Managers::WaypointManager;
using DecorationSystem::Components::DecorationAsset;
using DecorationSystem::Manager::DecorationManager;
using ::Framework::UI::Popups::PopupManager;

namespace {

// One id serves for finding the prefab, spotting an instance that is still open, showing the popup
// and hiding it, so all of these calls have to use this constant.
constexpr const char* ChooseOptionPopupId = "deco_choose_option";

// After a content warning: the step cannot do its work, and ends so that the story goes on.
void SkipStep(QuestStepHandler& handler, const std::string& what)
{
    Engine::Log::Error("The quest step is skipped: " + what);
    // The quest manager destroys a handler once it is finished and then asks for the next step, so
    // this flag is what lets the quest go on after the error.
    handler.SetFinished(true);
}

// Takes null so that a lookup by name can be passed straight in. Null comes back both for no
// object and for an object without the component, so a caller that must tell the two apart checks
// the object first.
DecorationAsset* FindDecoration(Engine::SceneObject* object)
{
    return object ? object->FindComponent<DecorationAsset>() : nullptr;
}

// Calls back the handler on a later frame, if it still exists then.
template <class Handler, class Method>
auto Later(Handler& handler, Method method)
{
    // The closure keeps a Ref and no raw pointer, because an animation or a popup can outlast the
    // handler, for instance when the quest manager is destroyed in the middle of a quest. The call
    // then does nothing.
    Engine::Ref<Handler> self(&handler);
    return [self, method] {
        if (Handler* live = self.Get())
            (live->*method)();
    };
}

} // namespace

// Section: camera and characters

void QuestStepMoveCameraHandler::OnStart()
{
    const QuestStepMoveCamera* step = GetStep<QuestStepMoveCamera>();
    auto* camera = GetScene().FindFirst<WorldMap::Camera::WorldMapCameraQuest>();
    Engine::SceneObject* target = step ? GetScene().FindObjectByName(step->targetId) : nullptr;
    // A missing step, camera or target leaves the view as it is, without a warning, and the step
    // still ends below.
    if (camera && target) {
        camera->MoveToTarget(target, step->teleport);
        camera->ZoomIn();
    }
    // The step does not wait for the camera to arrive; the next one may start while it is still
    // moving.
    SetFinished(true);
}

void QuestStepMoveCharacterHandler::OnStart()
{
    auto* characters = GetScene().FindFirst<CharacterManager>();
    auto* waypoints = GetScene().FindFirst<WaypointManager>();
    // The two managers are reported one by one, so a scene that lacks both logs both warnings
    // before the step ends.
    if (!characters)
        Engine::Log::Warning(QuestMessages::MissingCharacterManager);
    if (!waypoints)
        Engine::Log::Warning(QuestMessages::MissingWaypointManager);
    const QuestStepMoveCharacter* step = GetStep<QuestStepMoveCharacter>();
    if (characters && waypoints && step) {
        auto* character = characters->FindById(step->characterId);
        auto* waypoint = waypoints->FindById(step->targetId);
        // An id that matches no character or no waypoint means that nobody walks; the step ends
        // all the same.
        if (character && waypoint)
            character->MoveTo(*waypoint);
    }
    SetFinished(true);
}

void QuestStepBubbleHandler::OnStart()
{
    characterManager = GetScene().FindFirst<CharacterManager>();
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
    const QuestStepBubble* step = GetStep<QuestStepBubble>();
    if (!step) {
        SetFinished(true);
        return;
    }
    auto* character = characterManager ? characterManager->FindById(step->characterId) : nullptr;
    if (auto* bubble = character ? character->bubble.Get() : nullptr) {
        // Without a localization manager the key itself becomes the bubble's text, so the line
        // still shows up.
        const auto* loca = localizationManager.Get();
        bubble->Show(loca ? loca->GetLoca(step->locaKey) : step->locaKey, step->duration);
    }
    // The end is a point in game time: a bubble of 3 seconds shown at 12 gives 15. The wait
    // applies even if no character was found to speak, so the pacing of the story stays the same.
    if (step->waitUntilBubbleDisappears)
        timeToWait = Engine::Time::GameTime() + step->duration;
    else
        SetFinished(true);
}

void QuestStepBubbleHandler::OnUpdate()
{
    // The comparison is strict, so a frame at exactly timeToWait still waits. A step that does not
    // wait was finished in OnStart, and the first test keeps its unset timeToWait from being
    // looked at.
    if (!IsFinished() && timeToWait < Engine::Time::GameTime())
        SetFinished(true);
}

// Section: decorations

void QuestStepChooseOptionHandler::OnStart()
{
    popupManager = GetScene().FindFirst<PopupManager>();
    const QuestStepChooseOption* step = GetStep<QuestStepChooseOption>();
    const std::string targetName = step ? step->targetName : std::string();
    Engine::SceneObject* target = GetScene().FindObjectByName(targetName);
    // The object and its decoration component are tested separately, so that the log tells a wrong
    // name from a right name on the wrong kind of object.
    if (!target) {
        Engine::Log::Warning(QuestMessages::TargetNotFound(targetName));
        SkipStep(*this, "no object named \"" + targetName + "\" to choose a look for");
        return;
    }
    DecorationAsset* asset = FindDecoration(target);
    if (!asset) {
        Engine::Log::Warning(DecorationSystem::DecorationMessages::TargetMissingDecoAsset(targetName));
        SkipStep(*this, "\"" + targetName + "\" is no decoration");
        return;
    }
    PopupManager* popups = popupManager.Get();
    if (!popups || !popups->FindPrefab(ChooseOptionPopupId)) {
        // Nobody could ever confirm a look.
        SkipStep(*this, "the choose-option popup could not be shown");
        return;
    }
    // Held as a Ref because the popup may have to wait some frames for its turn, and the
    // decoration can vanish meanwhile; ShowPopup looks at it afresh on every try.
    decoration = Engine::Ref<DecorationAsset>(asset);
    ShowPopup();
}

void QuestStepChooseOptionHandler::OnUpdate()
{
    // Tries again each frame while the flag is up. ShowPopup lowers it both when it shows the
    // popup and when it gives up, so the popup is requested only once.
    if (isWaitingForPopup)
        ShowPopup();
}

void QuestStepChooseOptionHandler::ShowPopup()
{
    PopupManager* popups = popupManager.Get();
    DecorationAsset* asset = decoration.Get();
    if (!popups || !asset) {
        // Lowered before the skip, so that a further update does not come back here and log the
        // same error again.
        isWaitingForPopup = false;
        SkipStep(*this, "the decoration or the popups went away before the look was chosen");
        return;
    }
    // A choice right after another finds the previous popup still sliding out: wait for it to go.
    if (!popups->AllowMultiple(ChooseOptionPopupId) && popups->Find(ChooseOptionPopupId)) {
        // The step stays unfinished and OnUpdate repeats the attempt on the next frame.
        isWaitingForPopup = true;
        return;
    }
    isWaitingForPopup = false;
    auto args = std::make_shared<DecorationSystem::UI::Popups::DecoChooseOption::DecoChooseOptionPopupArgs>();
    args->decorationAsset = asset;
    args->onSubmit = Later(*this, &QuestStepChooseOptionHandler::OnSubmit);
    // Later builds callbacks without arguments, so the one that receives a variant id repeats the
    // same guard by hand.
    Engine::Ref<QuestStepChooseOptionHandler> self(this);
    args->onSelect = [self](int variantId) {
        if (QuestStepChooseOptionHandler* handler = self.Get())
            handler->OnSelect(variantId);
    };
    // Once the popup is up, OnSubmit is the one place here that ends the step. A cancel would
    // leave the quest waiting with nothing to tap.
    args->hideCancelButton = true;
    popups->Show(ChooseOptionPopupId, std::move(args));
}

// Trying out a look does not end the step; the player may go through several before submitting
// one.
void QuestStepChooseOptionHandler::OnSelect(int /*variantId*/) {}

void QuestStepChooseOptionHandler::OnSubmit()
{
    // The popup may still be sliding out when the next step starts, which is the case ShowPopup
    // waits for if that step is another choice.
    if (PopupManager* popups = popupManager.Get())
        popups->Hide(ChooseOptionPopupId);
    SetFinished(true);
}

void QuestStepPlaceObjectHandler::OnStart()
{
    auto* decorations = GetScene().FindFirst<DecorationManager>();
    const QuestStepPlaceObject* step = GetStep<QuestStepPlaceObject>();
    if (!step) {
        SetFinished(true);
        return;
    }
    const Engine::Prefab* prefab = step->objectPrefab.get();
    // A prefab without roots is turned away together with a missing one, because GetRoot is called
    // on it further down.
    if (!prefab || prefab->roots.empty()) {
        Engine::Log::Warning(QuestMessages::ObjectPrefabIsNull(step->targetId));
        SkipStep(*this, "nothing to place at \"" + step->targetId + "\"");
        return;
    }
    // The template is checked before it is cloned, so a wrong one leaves nothing behind on the
    // map. This check is also why the clone's component is used below without a test for null.
    const Engine::TypeInfo* decorationType = Engine::TypeRegistry::Global().Find<DecorationAsset>();
    if (!decorationType || !prefab->RootHasComponent(*decorationType)) {
        Engine::Log::Warning(QuestMessages::ObjectPrefabHasNoDecorationAsset(prefab->GetRoot().name));
        SkipStep(*this, "the template \"" + prefab->GetRoot().name + "\" is no decoration");
        return;
    }
    // Looked up before the clone is made, for the same reason: a missing spot must not leave a
    // stray object in the scene.
    Engine::SceneObject* spawnPoint = GetScene().FindObjectByName(step->targetId);
    if (!spawnPoint) {
        Engine::Log::Warning(QuestMessages::SpawnPointNotFound(step->targetId));
        SkipStep(*this, "no spot named \"" + step->targetId + "\" to place \"" + step->objectName + "\" at");
        return;
    }
    Engine::SceneObject& clone = GetScene().Instantiate(*prefab);
    clone.GetTransform().SetPosition(spawnPoint->GetTransform().GetPosition());
    // The identity rotation (glm takes w first). Only the position comes from the spot; its
    // rotation and that of the template's root are not carried over.
    clone.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    clone.SetName(step->objectName);
    DecorationAsset* asset = clone.FindComponent<DecorationAsset>();
    // The id and the look are set before the spawn is journaled, so that the journal is handed a
    // decoration with its final values.
    asset->decorationId = step->decorationId;
    asset->SetVariantId(step->variantId);
    // Shown from the clone's first frame on, not only once its own start has run.
    asset->UpdateVariant();
    if (decorations)
        decorations->TrackSpawnAsset(*asset);
    // The step stays open until the animation calls Finish. The journal entry above does not
    // depend on the animation reaching its end.
    asset->PlaySpawnAnimation(Later(*this, &QuestStepPlaceObjectHandler::Finish));
}

void QuestStepPlaceObjectHandler::Finish() { SetFinished(true); }

void QuestStepRemoveObjectHandler::OnStart()
{
    auto* decorations = GetScene().FindFirst<DecorationManager>();
    const QuestStepRemoveObject* step = GetStep<QuestStepRemoveObject>();
    Engine::SceneObject* target = step ? GetScene().FindObjectByName(step->targetId) : nullptr;
    DecorationAsset* asset = FindDecoration(target);
    // A missing step, a missing object and an object that is no decoration all arrive here as a
    // null asset; only the last of them leaves something to destroy.
    if (!asset) {
        if (target)
            GetScene().Destroy(*target);
        SetFinished(true);
        return;
    }
    // Journaled while the decoration still exists, since the animation's end destroys it.
    if (decorations)
        decorations->TrackDestroyAsset(*asset);
    // The reference and the flag are set before the animation starts, because OnRemoved ignores
    // any call that comes while isRemoving is false.
    removedObject = target;
    isRemoving = true;
    asset->PlayDestroyAnimation(Later(*this, &QuestStepRemoveObjectHandler::OnRemoved));
}

void QuestStepRemoveObjectHandler::OnUpdate()
{
    // Should the object be destroyed by other means while it rises away, its animation ends without
    // a word; the step must not wait for it forever.
    if (isRemoving && !removedObject)
        OnRemoved();
}

void QuestStepRemoveObjectHandler::OnRemoved()
{
    // Both the animation's callback and OnUpdate can lead here. Whichever comes first lowers the
    // flag, and the other then changes nothing.
    if (!isRemoving)
        return;
    isRemoving = false;
    // Null if something else has destroyed the object already; then only the step is left to end.
    if (Engine::SceneObject* object = removedObject.Get())
        GetScene().Destroy(*object);
    removedObject = nullptr;
    SetFinished(true);
}

void QuestStepReplaceVariantHandler::OnStart()
{
    auto* decorations = GetScene().FindFirst<DecorationManager>();
    const QuestStepReplaceVariant* step = GetStep<QuestStepReplaceVariant>();
    if (!step) {
        SetFinished(true);
        return;
    }
    Engine::SceneObject* target = GetScene().FindObjectByName(step->targetId);
    if (!target) {
        Engine::Log::Warning(QuestMessages::TargetNotFound(step->targetId));
        SkipStep(*this, "no object named \"" + step->targetId + "\" to restyle");
        return;
    }
    DecorationAsset* asset = FindDecoration(target);
    if (!asset) {
        Engine::Log::Warning(DecorationSystem::DecorationMessages::TargetMissingDecoAsset(step->targetId));
        SkipStep(*this, "\"" + step->targetId + "\" is no decoration");
        return;
    }
    // Whether a look exists is asked before whether it can be chosen, and each failure has its own
    // warning, so the log shows which of the two the content got wrong.
    if (!asset->IsVariantValid(step->targetVariantId)) {
        Engine::Log::Warning(QuestMessages::TargetVariantInvalid(step->targetId, step->targetVariantId));
        SkipStep(*this, "\"" + step->targetId + "\" has no look " + std::to_string(step->targetVariantId));
        return;
    }
    if (!asset->IsVariantSelectable(step->targetVariantId)) {
        Engine::Log::Warning(QuestMessages::TargetVariantNotSelectable(step->targetId, step->targetVariantId));
        SkipStep(*this, "the look " + std::to_string(step->targetVariantId) + " of \"" + step->targetId + "\" cannot be chosen");
        return;
    }
    // The new look is set before the change is journaled, so that the journal sees the decoration
    // as it will stay. The animation afterwards only decides when the step ends.
    asset->ShowVariant(step->targetVariantId);
    if (decorations)
        decorations->TrackChangeAsset(*asset);
    asset->PlayChangeAnimation(Later(*this, &QuestStepReplaceVariantHandler::Finish));
}

void QuestStepReplaceVariantHandler::Finish() { SetFinished(true); }

} // namespace Modules::Game::QuestSystem::Handlers
