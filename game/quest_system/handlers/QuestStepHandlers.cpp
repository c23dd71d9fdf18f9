// The handlers of the steps that present the story or wait, and of the steps that open a room or
// play a character's animation.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/managers/CharacterManager.h"
#include "game/quest_system/QuestMessages.h"
#include "game/quest_system/data_objects/steps/QuestStepBackground.h"
#include "game/quest_system/data_objects/steps/QuestStepDelay.h"
#include "game/quest_system/data_objects/steps/QuestStepFade.h"
#include "game/quest_system/data_objects/steps/QuestStepPlayerCharacterAnimation.h"
#include "game/quest_system/data_objects/steps/QuestStepStory.h"
#include "game/quest_system/data_objects/steps/QuestStepUnlockRoom.h"
#include "game/quest_system/handlers/QuestStepBackgroundHandler.h"
#include "game/quest_system/handlers/QuestStepDelayHandler.h"
#include "game/quest_system/handlers/QuestStepFadeHandler.h"
#include "game/quest_system/handlers/QuestStepPlayerCharacterAnimationHandler.h"
#include "game/quest_system/handlers/QuestStepStoryHandler.h"
#include "game/quest_system/handlers/QuestStepUnlockRoomHandler.h"
#include "game/quest_system/ui/popups/quest_fade/QuestFadePopup.h"
#include "game/quest_system/ui/popups/quest_fade/QuestFadePopupArgs.h"
#include "game/quest_system/ui/screens/quest/QuestScreen.h"
#include "game/ui/panels/quest_story/QuestStoryPopupArgs.h"
#include "game/world_map/managers/WorldMapManager.h"

namespace Modules::Game::QuestSystem::Handlers {

using namespace DataObjects::Steps;
using ::Framework::UI::Popups::PopupManager;

// Fixes the end time once, so OnUpdate only has to compare. Started at game time 12.0 with a delay
// of 1.5, the wait ends at 13.5; a record of another kind counts as a delay of 0.
void QuestStepDelayHandler::OnStart()
{
    const QuestStepDelay* step = GetStep<QuestStepDelay>();
    timeToWait = Engine::Time::GameTime() + (step ? step->delay : 0.0f);
}

void QuestStepDelayHandler::OnUpdate()
{
    // In the example, a frame at exactly 13.5 still waits and the first one later than that
    // finishes.
    if (timeToWait < Engine::Time::GameTime())
        SetFinished(true);
}

// Does all its work in one go, and the picture stays as set after this handler is gone, until
// another step changes it.
void QuestStepBackgroundHandler::OnStart()
{
    screenManager = GetScene().FindFirst<Framework::UI::Screens::ScreenManager>();
    const QuestStepBackground* step = GetStep<QuestStepBackground>();
    if (Framework::UI::Screens::ScreenManager* screens = screenManager.Get(); screens && step) {
        // Always the story's own screen: the step's screenId is not consulted.
        if (auto* screen = dynamic_cast<UI::Screens::Quest::QuestScreen*>(screens->Find("quest"))) {
            if (!step->background.empty()) {
                // The picture is set before it is shown, so the previous one does not appear
                // first.
                screen->SetBackgroundImage(step->background);
                screen->ShowBackgroundImage();
            } else {
                screen->SetBackgroundImage("");
                screen->HideBackgroundImage();
            }
        }
    }
    // Outside all the conditions, so a missing manager, screen or record cannot hold up the quest.
    SetFinished(true);
}

// Opens the dialogue popup and leaves the step unfinished; the end normally comes from the popup's
// callback through OnProceed.
void QuestStepStoryHandler::OnStart()
{
    popupManager = GetScene().FindFirst<PopupManager>();
    Engine::Log::Info(QuestMessages::StoryHandlerBegin);
    PopupManager* popups = popupManager.Get();
    // The line before may still be sliding out: the popup's template allows more than one.
    const size_t shownBefore = popups ? popups->GetPopups().size() : 0;
    if (popups) {
        // The callback holds a Ref instead of the bare this pointer, because the popup may call it
        // after the handler was destroyed; Get then gives null and the tap does nothing.
        Engine::Ref<QuestStepStoryHandler> self(this);
        popups->Show("quest_story", std::make_shared<Game::UI::Panels::QuestStory::QuestStoryPopupArgs>(
                                        GetStep<QuestStepStory>(), [self] {
                                            if (QuestStepStoryHandler* handler = self.Get())
                                                handler->OnProceed();
                                        }));
    }
    // Without a popup to tap (no popup manager, or no "quest_story" template) nobody could ever end
    // the step: the story would stand still for good. It goes on instead, with an error.
    if (!popups || popups->GetPopups().size() <= shownBefore) {
        // Success is judged by the popup count: with one popup up before, two afterwards means the
        // new line is shown, while still one means that Show added nothing.
        Engine::Log::Error("The story popup could not be shown; the dialogue step is skipped");
        SetFinished(true);
    }
}

void QuestStepStoryHandler::OnProceed()
{
    if (PopupManager* popups = popupManager.Get())
        popups->Hide("quest_story");
    // Only sets the flag. The quest manager sees it later and moves on, so the handler is not
    // destroyed in the middle of its own callback.
    SetFinished(true);
}

// Starts the fade and the step's timer side by side; the timer does not ask the popup whether its
// fade is done.
void QuestStepFadeHandler::OnStart()
{
    popupManager = GetScene().FindFirst<PopupManager>();
    questStepFade = GetStep<QuestStepFade>();
    if (PopupManager* popups = popupManager.Get(); popups && questStepFade) {
        using UI::Popups::QuestFade::QuestFadePopup;
        using UI::Popups::QuestFade::QuestFadePopupArgs;
        // A popup left shown by the previous fade (or still sliding out) is faded again; its text stays.
        if (!popups->IsVisible("quest_fade"))
            popups->Show("quest_fade", std::make_shared<QuestFadePopupArgs>(questStepFade));
        // Looked up after the possible Show, so a new popup and a reused one take the same path
        // from here.
        if (auto* popup = dynamic_cast<QuestFadePopup*>(popups->Find("quest_fade"))) {
            // A reused popup still has the settings of the earlier fade, so it must get this
            // step's record before StartFade.
            popup->Init(std::make_shared<QuestFadePopupArgs>(questStepFade));
            popup->StartFade();
        }
    }
    // Set even when no popup could be found, so the step keeps its length. Started at 20 with the
    // default duration of 5, it ends on the first frame after 25.
    timeToWait = Engine::Time::GameTime() + (questStepFade ? questStepFade->duration : 0.0f);
    isWaiting = true;
}

void QuestStepFadeHandler::OnUpdate()
{
    if (!(timeToWait < Engine::Time::GameTime()) || !isWaiting)
        return;
    // When the flag is false the popup stays up, and the next fade finds it visible and takes it
    // over.
    if (questStepFade && questStepFade->hideWhenFinished)
        if (PopupManager* popups = popupManager.Get())
            popups->Hide("quest_fade");
    // Keeps the end from running twice. Another update before this handler is destroyed could
    // otherwise hide the popup that the next fade has already taken over.
    isWaiting = false;
    SetFinished(true);
}

void QuestStepUnlockRoomHandler::OnStart()
{
    auto* worldMap = GetScene().FindFirst<WorldMap::Managers::WorldMapManager>();
    const QuestStepUnlockRoom* step = GetStep<QuestStepUnlockRoom>();
    if (!worldMap)
        Engine::Log::Warning("Missing WorldMapManager");
    else if (step)
        worldMap->UnlockRoom(step->roomId);
    // Reached with or without a world map; the step does not wait for the room to open.
    SetFinished(true);
}

void QuestStepPlayerCharacterAnimationHandler::OnStart()
{
    const QuestStepPlayerCharacterAnimation* step = GetStep<QuestStepPlayerCharacterAnimation>();
    auto* characters = GetScene().FindFirst<Character::Managers::CharacterManager>();
    if (!characters) {
        Engine::Log::Warning(QuestMessages::MissingCharacterManager);
    } else if (step) {
        Character::Components::CharacterComponent* character = characters->FindById(step->characterId);
        // Null both for an unknown character and for one without an animator, so the warning below
        // covers the two cases.
        Engine::Animator* animator = character ? character->animator.Get() : nullptr;
        if (!animator)
            Engine::Log::Warning("Missing character: " + step->characterId);
        else
            animator->SetTrigger(step->animation);
    }
    // The trigger only starts the animation; the quest goes on while it plays. Content that wants
    // to see it through needs a delay step after this one.
    SetFinished(true);
}

} // namespace Modules::Game::QuestSystem::Handlers
