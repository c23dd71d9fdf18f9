/*
 * Writes the text for locaKey into a label, subscribing to language changes while enabled and
 * dropping the subscription when disabled.
 */
#include "framework/localization/LocalizationComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"

namespace Modules::Framework::Localization {

void LocalizationComponent::OnEnable()
{
    localizationManager = GetScene().FindFirst<LocalizationManager>();
    if (LocalizationManager* manager = localizationManager.Get())
        languageSubscription = manager->onLanguageChange.Subscribe([this] { UpdateTextPanel(); });
    // A label hidden while the language changed (a tab in the background) catches up when shown.
    if (hasStarted)
        UpdateTextPanel();
}

void LocalizationComponent::OnStart()
{
    hasStarted = true;
    UpdateTextPanel();
}

// The handler captures a bare this, so it must not outlive the enabled period. OnEnable subscribes
// anew.
void LocalizationComponent::OnDisable() { languageSubscription.Reset(); }

void LocalizationComponent::UpdateTextPanel()
{
    Engine::Label* label = textPanel.Get();
    const LocalizationManager* manager = localizationManager.Get();
    if (!label || !manager)
        return;
    // A key without a text in the current language shows up as the key itself.
    label->SetText(manager->GetLoca(locaKey));
}

void LocalizationComponent::Reflect(Engine::TypeBuilder<LocalizationComponent>& type)
{
    type.Field("textPanel", &LocalizationComponent::textPanel)
        .Field("locaKey", &LocalizationComponent::locaKey)
        .Method("UpdateTextPanel", &LocalizationComponent::UpdateTextPanel);
}

} // namespace Modules::Framework::Localization
