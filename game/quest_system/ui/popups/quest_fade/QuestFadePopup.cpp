/*
 * Init stores the fade step carried by the arguments, OnStart writes that step's localized text
 * into the label, and StartFade runs the background and text fades with the step's values. Storing
 * a step starts no fade, so StartFade has to be called after Init, and again for each new step. It
 * reads the stored step and not the label, so it does not depend on OnStart having run.
 */
#include "game/quest_system/ui/popups/quest_fade/QuestFadePopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/utilities/ImageFadeComponent.h"
#include "framework/ui/utilities/TextFadeComponent.h"
#include "game/quest_system/data_objects/steps/QuestStepFade.h"
#include "game/quest_system/ui/popups/quest_fade/QuestFadePopupArgs.h"

#include <algorithm>

namespace Modules::Game::QuestSystem::UI::Popups::QuestFade {

void QuestFadePopup::Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args)
{
    PopupBehaviour::Init(args);
    const auto* fadeArgs = dynamic_cast<const QuestFadePopupArgs*>(args.get());
    // Null for arguments of another type or none; the text then stays as authored and StartFade
    // does nothing.
    questStepFade = fadeArgs ? fadeArgs->questStepFade : nullptr;
}

void QuestFadePopup::OnStart()
{
    PopupBehaviour::OnStart();
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
    if (Engine::Label* label = text.Get(); label && localizationManager && questStepFade)
        label->SetText(localizationManager->GetLoca(questStepFade->locaKey));
}

void QuestFadePopup::StartFade()
{
    Framework::UI::Utilities::ImageFadeComponent* backgroundFade = fadeBackground.Get();
    if (!backgroundFade || !questStepFade)
        return;
    // The fades need a positive duration; a step authored with 0 snaps to its end at once.
    const float duration = std::max(questStepFade->fadeDuration, 0.001f);
    // Both fades get the same values and so stay in step. The text fade is optional, but a missing
    // background fade has already ended the method, leaving the text unfaded too.
    backgroundFade->StartFade(questStepFade->alphaStart, questStepFade->alphaEnd, duration);
    if (Framework::UI::Utilities::TextFadeComponent* textFade = fadeText.Get())
        textFade->StartFade(questStepFade->alphaStart, questStepFade->alphaEnd, duration);
}

void QuestFadePopup::Reflect(Engine::TypeBuilder<QuestFadePopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("background", &QuestFadePopup::background)
        .Field("text", &QuestFadePopup::text)
        .Field("fadeBackground", &QuestFadePopup::fadeBackground)
        .Field("fadeText", &QuestFadePopup::fadeText);
}

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestFade
