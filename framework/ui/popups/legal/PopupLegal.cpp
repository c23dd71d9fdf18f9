/*
 * Runs the consent popup: it fills in the localized texts and keeps the confirm button disabled
 * until the box is checked. OnStart looks up the managers and sets the initial state; after that
 * OnCheck and OnUncheck switch the button, and OnClick stores both consents, moves the game to the
 * login mode and closes the popup. The methods are reflected so that content can connect the
 * widgets' events to them by name. Managers and widgets are each tested for null before use.
 */
#include "framework/ui/popups/legal/PopupLegal.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/legal/managers/LegalManager.h"
#include "framework/localization/FrameworkTextKeys.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/CheckButton.h"
#include "framework/ui/widgets/StateButton.h"

namespace Framework::UI::Popups::Legal {

using Modules::Framework::Localization::FrameworkTextKeys;

namespace {

// Replaces every occurrence of the placeholder, which must not be empty, as an empty one matches
// at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again. Replacing "%" with "a%" in "x%y" gives "xa%y" and stops, because the
    // next search starts at index 3.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

void PopupLegal::OnStart()
{
    // Raises onStartComplete, which makes the manager start the slide-in; the texts are set right
    // after, within the same call.
    PopupBehaviour::OnStart();
    Engine::Scene& scene = GetScene();
    legalManager = scene.FindFirst<Modules::Framework::Legal::Managers::LegalManager>();
    localizationManager = scene.FindFirst<Modules::Framework::Localization::LocalizationManager>();
    gameModeManager = scene.FindFirst<Modules::Framework::GameModes::GameModeManager>();

    if (Engine::Label* title = titleText.Get())
        title->SetText(GetLoca(FrameworkTextKeys::LegalTitle));
    if (Engine::Label* note = noteText.Get()) {
        // Without a legal manager both placeholders are replaced by empty text, so they do not
        // show up in the note.
        const auto* legal = legalManager.Get();
        note->SetText(FillInAddresses(GetLoca(FrameworkTextKeys::LegalNote), legal ? legal->GetTermsOfServiceUrl() : "",
                                      legal ? legal->GetPrivacyUrl() : ""));
    }
    if (auto* button = stateButton.Get())
        button->SetText(GetLoca(FrameworkTextKeys::LegalButton));
    // The box starts unchecked whatever was authored. OnUncheck is called directly, so the button
    // is disabled even if SetChecked raises no event.
    if (auto* box = checkButton.Get()) {
        box->SetChecked(false);
        OnUncheck();
    }
}

std::string PopupLegal::GetLoca(const std::string& key) const
{
    const auto* localization = localizationManager.Get();
    // Without a localization manager the key itself is shown.
    return localization ? localization->GetLoca(key) : key;
}

std::string PopupLegal::FillInAddresses(std::string note, const std::string& termsOfServiceUrl,
                                        const std::string& privacyUrl)
{
    // The terms address goes in first, and the privacy pass then runs over the result, inserted
    // address included.
    return ReplaceAll(ReplaceAll(std::move(note), PlaceholderTermsOfService, termsOfServiceUrl), PlaceholderPrivacy,
                      privacyUrl);
}

void PopupLegal::OnCheck()
{
    if (auto* button = stateButton.Get())
        button->SetButtonEnabled(true);
}

void PopupLegal::OnUncheck()
{
    if (auto* button = stateButton.Get())
        button->SetButtonEnabled(false);
}

void PopupLegal::OnClick()
{
    // Both consents must be stored before the mode switch below.
    if (auto* legal = legalManager.Get()) {
        legal->ConfirmTermsOfService();
        legal->ConfirmPrivacy();
    }
    // Leaving the gate with consent stored is what creates the service managers.
    if (auto* modes = gameModeManager.Get())
        modes->SwitchTo("login", nullptr);
    Hide();
}

void PopupLegal::Reflect(Engine::TypeBuilder<PopupLegal>& type)
{
    type.Field("titleText", &PopupLegal::titleText)
        .Field("noteText", &PopupLegal::noteText)
        .Field("stateButton", &PopupLegal::stateButton)
        .Field("checkButton", &PopupLegal::checkButton)
        .Method("OnCheck", &PopupLegal::OnCheck)
        .Method("OnUncheck", &PopupLegal::OnUncheck)
        .Method("OnClick", &PopupLegal::OnClick);
}

} // namespace Framework::UI::Popups::Legal
