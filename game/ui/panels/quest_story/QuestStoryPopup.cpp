/*
 * Plays one dialogue line: Init takes the line and the listener from the arguments, OnStart fills
 * both sides of the popup, and OnUpdate turns taps into progress. One routine, UpdateSide, serves
 * left and right, and only the speaking side gets a bubble with text. Proceed can be reached by a
 * tap or by its registered name, and didProceed makes sure the story moves on once. Init has to
 * run before OnStart, which shows nothing without a line.
 */
#include "game/ui/panels/quest_story/QuestStoryPopup.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/TypeWriter.h"
#include "game/quest_system/data_objects/QuestCharacterDefinition.h"
#include "game/quest_system/data_objects/steps/QuestStepStory.h"
#include "game/ui/UiMessages.h"
#include "game/ui/panels/quest_story/QuestStoryPopupArgs.h"

namespace Modules::Game::UI::Panels::QuestStory {

using Framework::UI::Widgets::TypeWriter::TypeWriter;
using QuestSystem::DataObjects::QuestCharacterDefinition;
using QuestSystem::DataObjects::Steps::QuestStepStory;
using QuestSystem::DataObjects::Steps::QuestStorySpeaker;

void QuestStoryMoodBadge::Reflect(Engine::TypeBuilder<QuestStoryMoodBadge>& type)
{
    type.Field("mood", &QuestStoryMoodBadge::mood).Field("sprite", &QuestStoryMoodBadge::sprite);
}

void QuestStoryPopup::Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args)
{
    PopupBehaviour::Init(args);
    // Null arguments or arguments of another type give null here. The popup then has no line and
    // no listener, and its first tap goes straight to Proceed.
    const auto* storyArgs = dynamic_cast<const QuestStoryPopupArgs*>(args.get());
    if (!storyArgs)
        return;
    // Only the pointer is copied, so the step must outlive the popup's use of it.
    questStepStory = storyArgs->questStepStory;
    // An empty function is not subscribed, because calling an empty std::function throws.
    if (storyArgs->onProceed)
        proceedSubscription = onProceed.Subscribe(storyArgs->onProceed);
}

void QuestStoryPopup::OnStart()
{
    PopupBehaviour::OnStart();
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
    if (!questStepStory)
        return;
    const QuestStepStory& step = *questStepStory;
    // The references are resolved once for this call, and any part that is not set arrives as null
    // and is skipped by UpdateSide. The two speaker tests exclude each other, so at most one side
    // speaks.
    UpdateSide({ characterLeftImage.Get(), moodLeftImage.Get(), bubbleLeft.Get(), storyLeft.Get(), nameLeft.Get() },
               step.characterLeft.get(), step.characterLeftMood, step.speaker == QuestStorySpeaker::SpeakerLeft);
    UpdateSide({ characterRightImage.Get(), moodRightImage.Get(), bubbleRight.Get(), storyRight.Get(), nameRight.Get() },
               step.characterRight.get(), step.characterRightMood, step.speaker == QuestStorySpeaker::SpeakerRight);
}

void QuestStoryPopup::UpdateSide(const Side& side, const QuestCharacterDefinition* character,
                                 const std::string& characterMood, bool isSpeaking)
{
    if (side.portrait) {
        // The last argument is true for the listener, which asks for the grey picture. A side
        // without a character gets an empty name and its portrait is hidden.
        const std::string sprite = character ? character->GetImageByMood(characterMood, !isSpeaking) : std::string();
        if (!sprite.empty())
            side.portrait->SetSprite(sprite);
        side.portrait->GetSceneObject().SetActive(!sprite.empty());
    }
    if (side.mood) {
        std::string badge;
        // The first entry with the mood wins: with "happy" listed twice, the second is never
        // reached. A mood without an entry, or a side without a character, leaves the name empty
        // and hides the badge.
        if (character)
            for (const QuestStoryMoodBadge& entry : moodBadges)
                if (entry.mood == characterMood) {
                    badge = entry.sprite;
                    break;
                }
        if (!badge.empty())
            side.mood->SetSprite(badge);
        side.mood->GetSceneObject().SetActive(!badge.empty());
    }
    if (side.bubble) {
        const bool showsBubble = isSpeaking && character;
        side.bubble->SetActive(showsBubble);
        // The listener's side ends here with its text and name untouched. Past this point
        // character is known to be set, which the name line below relies on.
        if (!showsBubble)
            return;
        if (side.story)
            side.story->WriteText(GetLoca(questStepStory->locaKey));
        if (side.name)
            side.name->SetText(GetLoca(character->name));
    }
}

std::string QuestStoryPopup::GetLoca(const std::string& locaKey) const
{
    const Framework::Localization::LocalizationManager* localization = localizationManager.Get();
    // Without a localization manager the key itself is shown, so the bubble is not left blank.
    return localization ? localization->GetLoca(locaKey) : locaKey;
}

TypeWriter* QuestStoryPopup::FindSpeakingWriter() const
{
    if (!questStepStory)
        return nullptr;
    // Any speaker other than the left one is answered with the right side's writer.
    return questStepStory->speaker == QuestStorySpeaker::SpeakerLeft ? storyLeft.Get() : storyRight.Get();
}

void QuestStoryPopup::OnUpdate()
{
    if (!Engine::Input::WasPointerPressedThisFrame() || didProceed)
        return;
    // A line still being typed is completed by the first tap, so a quick reader never misses it.
    if (TypeWriter* writer = FindSpeakingWriter(); writer && writer->IsWriting()) {
        writer->CompleteText();
        return;
    }
    Engine::Log::Info(UI::UiMessages::ClickProceed);
    Proceed();
}

void QuestStoryPopup::Proceed()
{
    if (didProceed)
        return;
    // Set before the listeners run, so one that calls Proceed again returns at the guard above
    // instead of raising the event a second time.
    didProceed = true;
    Engine::Log::Info(UI::UiMessages::Proceed);
    onProceed.Invoke();
    Hide();
}

void QuestStoryPopup::Reflect(Engine::TypeBuilder<QuestStoryPopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("characterLeftImage", &QuestStoryPopup::characterLeftImage)
        .Field("characterRightImage", &QuestStoryPopup::characterRightImage)
        .Field("moodLeftImage", &QuestStoryPopup::moodLeftImage)
        .Field("moodRightImage", &QuestStoryPopup::moodRightImage)
        .Field("moodBadges", &QuestStoryPopup::moodBadges)
        .Field("bubbleLeft", &QuestStoryPopup::bubbleLeft)
        .Field("bubbleRight", &QuestStoryPopup::bubbleRight)
        .Field("storyLeft", &QuestStoryPopup::storyLeft)
        .Field("storyRight", &QuestStoryPopup::storyRight)
        .Field("nameLeft", &QuestStoryPopup::nameLeft)
        .Field("nameRight", &QuestStoryPopup::nameRight)
        .Field("onProceed", &QuestStoryPopup::onProceed)
        .Method("Proceed", &QuestStoryPopup::Proceed);
}

} // namespace Modules::Game::UI::Panels::QuestStory
