/*
 * Keeps a label that depends on both the stored language code and the current translation. A
 * change of the setting reaches UpdateText through the key subscription, a language change through
 * OnLanguageChange, and both build the text key afresh. Both subscriptions last from enable to
 * disable, while the button's caption is set at start and on a language change.
 */
#include "framework/ui/popups/settings/SettingsItemButtonLanguage.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/widgets/StateButton.h"

namespace Framework::UI::Popups::Settings {

namespace {
constexpr std::string_view LanguagePlaceholder = "{languageId}";
}

void SettingsItemButtonLanguage::OnEnable()
{
    if (auto* stateButton = button.Get())
        relaySubscription = stateButton->onClick.Subscribe([this] { onClick.Invoke(); });
    settingsSubscription = SubscribeToKey(settingsKey, [this] { UpdateText(); });
    // Enabling refreshes the label at once, which picks up a code stored while the item was
    // disabled and not listening.
    UpdateText();
}

void SettingsItemButtonLanguage::OnStart()
{
    SettingsItem::OnStart();
    if (auto* stateButton = button.Get())
        stateButton->SetText(GetLoca(locaKeyButton));
}

void SettingsItemButtonLanguage::OnDisable()
{
    relaySubscription.Reset();
    settingsSubscription.Reset();
}

void SettingsItemButtonLanguage::OnDestroy() { onClick.RemoveAllListeners(); }

void SettingsItemButtonLanguage::UpdateText()
{
    Engine::Label* label = text.Get();
    if (!label)
        return;
    std::string key = locaKeyLanguage;
    const auto* settings = GetSettingsManager();
    const std::string code = settings ? settings->GetValue(settingsKey).value_or("") : "";
    // The search resumes behind the inserted code, so a code that itself held the placeholder
    // could not loop forever. With "language_{languageId}" and "de", the match at 9 gives
    // "language_de" and the next search starts at 11, the end. A missing code counts as empty and
    // just removes the placeholder.
    for (size_t at = key.find(LanguagePlaceholder); at != std::string::npos;
         at = key.find(LanguagePlaceholder, at + code.size()))
        key.replace(at, LanguagePlaceholder.size(), code);
    label->SetText(GetLoca(key));
}

void SettingsItemButtonLanguage::OnLanguageChange()
{
    UpdateText();
    if (auto* stateButton = button.Get())
        stateButton->SetText(GetLoca(locaKeyButton));
}

void SettingsItemButtonLanguage::Reflect(Engine::TypeBuilder<SettingsItemButtonLanguage>& type)
{
    type.Field("button", &SettingsItemButtonLanguage::button)
        .Field("locaKeyButton", &SettingsItemButtonLanguage::locaKeyButton)
        .Field("settingsKey", &SettingsItemButtonLanguage::settingsKey)
        .Field("locaKeyLanguage", &SettingsItemButtonLanguage::locaKeyLanguage)
        .Field("onClick", &SettingsItemButtonLanguage::onClick);
}

} // namespace Framework::UI::Popups::Settings
