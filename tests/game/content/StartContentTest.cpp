/*
 * Runs the game's real content through the runtime: texts exist in English, German and Spanish,
 * content loads without warnings, and the settings popup and balance panels behave on the real
 * game scene. The scene tests share one order: fill the preference store, instantiate the scene,
 * step so that its managers start, then open a popup or panel and step again. Choices in the popup
 * pass through the store, the audio listener and the localization manager, and the tests read all
 * three as well as the labels. Many expected words and numbers are content, so editing the content
 * can break a test.
 */
#include "support/ReturningPlayer.h"
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/settings/SettingsItemButtonLanguage.h"
#include "framework/ui/popups/settings/SettingsItemOption.h"
#include "framework/ui/popups/settings/SettingsItemToggle.h"
#include "framework/ui/popups/settings/SettingsPopup.h"
#include "framework/ui/widgets/StateButton.h"
#include "framework/ui/widgets/TabViewItem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace {

using Modules::Framework::Localization::Language;
using Modules::Framework::Localization::DataObjects::LocalizationCollection;
namespace Settings = Framework::UI::Popups::Settings;

// LB_SOURCE_DIR is a macro the build has to define; the tests read the content straight from the
// source tree.
const std::filesystem::path ContentRoot = std::filesystem::path(LB_SOURCE_DIR) / "content";

// The game's own content, not a test folder.
class StartContentTest : public Testing::RuntimeFixture {
protected:
    // Makes the real content the current library, so that whatever asks for the current one during
    // a test gets it and not a test folder.
    StartContentTest() : content(ContentRoot) { Engine::ContentLibrary::SetCurrent(&content); }
    ~StartContentTest() override
    {
        // The member content is destroyed right after this body, so the current library is cleared
        // first and no pointer to a dead object stays behind.
        Engine::ContentLibrary::SetCurrent(nullptr);
        // Runs after every test of this fixture, also after those that did not start the audio.
        Engine::Audio::Shutdown();
    }

    Engine::ContentLibrary content;
};

// Every "locaKey..." value in a content file, with "{languageId}" spelt out for each language.
void CollectKeys(const nlohmann::json& value, std::set<std::string>& keys)
{
    // Walks objects and arrays to any depth; other values end the recursion. A value counts when
    // its field name starts with "locaKey" and it is a string, and the set drops repeated keys.
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key().starts_with("locaKey") && it->is_string()) {
                std::string key = it->get<std::string>();
                if (const size_t at = key.find("{languageId}"); at != std::string::npos) {
                    // The placeholder is 12 characters long, braces included. Each language starts
                    // from a fresh copy of the key, so "x_{languageId}" would give x_en, x_de and
                    // x_es.
                    for (const char* code : { "en", "de", "es" })
                        keys.insert(std::string(key).replace(at, 12, code));
                } else {
                    keys.insert(key);
                }
            }
            // Goes on into the value even if it was just collected, which does nothing for a
            // string.
            CollectKeys(*it, keys);
        }
    } else if (value.is_array()) {
        for (const auto& element : value)
            CollectKeys(element, keys);
    }
}

TEST_F(StartContentTest, EveryTextOfTheStartAndTheServicesExistsInAllThreeLanguages)
{
    // Looked up by the code itself.
    std::set<std::string> keys = { "settings_title", "legal_title", "legal_note", "legal_button", "tap_to_continue" };
    // The list is kept by hand, so a new screen is checked once it is added here. A file that is
    // gone makes the parser throw, which fails the test.
    for (const char* file : { "ui/screens/legal.prefab.json", "ui/screens/login.prefab.json",
                              "ui/popups/legal.prefab.json", "ui/popups/settings.prefab.json",
                              "definitions/reminders/evening.json", "definitions/reminders/morning.json",
                              "merge/MergeLoadingScreen.prefab.json", "merge/MergeScreen.prefab.json",
                              "merge/MergeLevelUpPopup.prefab.json", "merge/MergeQuestCompletePopup.prefab.json",
                              "merge/MergeGamePopup.prefab.json" })
        CollectKeys(nlohmann::json::parse(std::ifstream(ContentRoot / file)), keys);
    // Five keys are written above, so more than 20 shows that the files really contributed some
    // and the loops below do not pass on next to nothing.
    ASSERT_GT(keys.size(), 20u);

    for (const char* code : { "en", "de", "es" }) {
        auto collection = content.Load<LocalizationCollection>(std::string("loca/") + code + "/collection.json");
        for (const std::string& key : keys) {
            const auto* item = collection->Find(key);
            // An entry with an empty text counts as missing. The check goes on after a failure, so
            // one run lists every gap with its language.
            EXPECT_TRUE(item && !item->locaValue.empty()) << code << ": " << key;
        }
    }
    // The note links to both documents in every language.
    for (const char* code : { "en", "de", "es" }) {
        const auto* note = content.Load<LocalizationCollection>(std::string("loca/") + code + "/collection.json")
                               ->Find("legal_note");
        ASSERT_NE(note, nullptr);
        // The text is searched as stored, before any address is filled in, so a translation has to
        // keep the link tag and the placeholder letter for letter.
        EXPECT_NE(note->locaValue.find("<link=\"{urlTos}\">"), std::string::npos) << code;
        EXPECT_NE(note->locaValue.find("<link=\"{urlPrivacy}\">"), std::string::npos) << code;
    }
}

TEST_F(StartContentTest, AllContentLoadsWithoutWarnings)
{
    content.LoadEverything();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

// The settings popup of the game, opened over the real game scene with a German player.
TEST_F(StartContentTest, TheSettingsPopupSwitchesSoundAndChoosesALanguage)
{
    Engine::Audio::Initialize(Engine::AudioOptions{ false });
    // Stored before the scene exists, so that the localization manager finds German when it
    // starts.
    GetStore().SetString("settings_language", "de");
    GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/game.scene.json"));
    Step(2);
    EXPECT_EQ(GetScene().FindFirst<Modules::Framework::Localization::LocalizationManager>()->language, Language::German);
    // Nothing is stored for the sound yet: it starts at full volume, which gives the later 0 its
    // meaning.
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 1.0f);

    GetScene().FindFirst<Framework::UI::Popups::PopupManager>()->Show("settings");
    StepSeconds(1);
    auto* popup = GetScene().FindFirst<Settings::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "Einstellungen");

    Settings::SettingsItemToggle* sound = nullptr;
    // The popup has toggles for other settings too, so the sound one is picked by its key.
    for (auto* toggle : GetScene().FindAll<Settings::SettingsItemToggle>())
        if (toggle->settingsKey == "settings_sound")
            sound = toggle;
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->text->GetText(), "Sound");
    EXPECT_EQ(sound->button->textLabel->GetText(), "An");
    // One call has to reach three places, the store, the button's label and the listener's volume,
    // and they are read without a step in between.
    sound->Toggle();
    EXPECT_EQ(GetStore().FindInt("settings_sound"), 0);
    EXPECT_EQ(sound->button->textLabel->GetText(), "Aus");
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0.0f);

    // Looked up while its tab is shown; the same pointer is used again after the tabs have changed
    // twice.
    auto* line = GetScene().FindFirst<Settings::SettingsItemButtonLanguage>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text->GetText(), "Deutsch");
    popup->ShowTabLanguages();
    Step();
    // One option for each language. The pointers are kept, as the buttons are checked again after
    // the choice.
    std::vector<Settings::SettingsItemOption*> options = GetScene().FindAll<Settings::SettingsItemOption>();
    ASSERT_EQ(options.size(), 3u);
    for (auto* option : options)
        if (option->settingsValue == "es")
            option->Select();
    EXPECT_EQ(GetStore().FindString("settings_language"), "es");
    // The chosen option's button is the one that is enabled, and the other two must not be.
    for (auto* option : options)
        EXPECT_EQ(option->button->IsButtonEnabled(), option->settingsValue == "es") << option->settingsValue;
    // The language line sits on the other tab: it shows the choice when its tab comes back.
    popup->ShowTabCommon();
    EXPECT_EQ(line->text->GetText(), "Español");
}

// A language picked in the settings shows at once, in the popup and on the screen behind it.
TEST_F(StartContentTest, AChosenLanguageShowsAtOnceInEveryLabelOnScreen)
{
    Engine::Audio::Initialize(Engine::AudioOptions{ false });
    // Has to come before the scene is instantiated, so that the game starts with this player's
    // data.
    Testing::SetReturningPlayer(GetStore());
    GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/game.scene.json"));
    Step(2);
    GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>()->SwitchTo("main");
    Step(2);
    // This label belongs to the screen behind the popup. It is fetched in English first, and the
    // same pointer must show the German text later.
    Engine::Label* dream = GetScene().FindObjectByName("DreamBoardButton")->FindChild("Caption")->FindComponent<Engine::Label>();
    ASSERT_NE(dream, nullptr);
    EXPECT_EQ(dream->GetText(), "Dream");
    auto* localization = GetScene().FindFirst<Modules::Framework::Localization::LocalizationManager>();
    int changes = 0;
    // The callback holds changes by reference. Declared after it, the subscription is destroyed
    // before it, and it lasts to the end of the test so that the second choice is counted too.
    const Engine::Subscription counting = localization->onLanguageChange.Subscribe([&] { ++changes; });

    GetScene().FindFirst<Framework::UI::Popups::PopupManager>()->Show("settings");
    StepSeconds(1);
    auto* popup = GetScene().FindFirst<Settings::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->ShowTabLanguages();
    Step();
    for (auto* option : GetScene().FindAll<Settings::SettingsItemOption>())
        if (option->settingsValue == "de")
            option->Select();
    // The same frame: no step in between.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization->language, Language::German);
    EXPECT_EQ(dream->GetText(), "Träumen");
    EXPECT_EQ(popup->titleText->GetText(), "Einstellungen");
    popup->ShowTabCommon();
    // The toggles are on the common tab, which was hidden during the choice, so this also covers
    // labels that were out of sight.
    for (auto* toggle : GetScene().FindAll<Settings::SettingsItemToggle>())
        EXPECT_EQ(toggle->button->textLabel->GetText(), "An") << toggle->settingsKey;
    // The tab that was in the background while the language changed shows it too.
    Engine::Label* languageCaption =
        GetScene().FindObjectByName("LanguageItem")->FindChild("Caption")->FindComponent<Engine::Label>();
    EXPECT_EQ(languageCaption->GetText(), localization->GetLoca("settings_language"));
    // The comparison above would also hold if both sides were still English; this one rules that
    // out.
    EXPECT_NE(languageCaption->GetText(), "Language");

    // Choosing the language that is already on changes nothing.
    popup->ShowTabLanguages();
    Step();
    for (auto* option : GetScene().FindAll<Settings::SettingsItemOption>())
        if (option->settingsValue == "de")
            option->Select();
    // Still the one change from the first choice: picking German again must not notify the
    // subscribers.
    EXPECT_EQ(changes, 1);
}

// The shown tab's header looks selected, the other does not.
TEST_F(StartContentTest, TheSettingsPopupMarksTheShownTab)
{
    GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/game.scene.json"));
    Step(2);
    GetScene().FindFirst<Framework::UI::Popups::PopupManager>()->Show("settings");
    StepSeconds(1);
    auto* popup = GetScene().FindFirst<Settings::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    std::map<std::string, Modules::Framework::UI::Widgets::TabView::TabViewItem*> headers;
    for (auto* header : GetScene().FindAll<Modules::Framework::UI::Widgets::TabView::TabViewItem>())
        headers[header->tabId] = header;
    // The map is keyed by tab id, so two headers with the same id would leave one entry and fail
    // here.
    ASSERT_EQ(headers.size(), 2u);
    // Goes to the other tab and back, so each header is seen both gaining and losing its selected
    // look.
    for (const std::string shown : { "common", "languages", "common" }) {
        popup->ShowTab(shown);
        for (const auto& [tabId, header] : headers) {
            EXPECT_EQ(header->IsSelected(), tabId == shown) << shown;
            EXPECT_EQ(header->background->GetSpriteName(), tabId == shown ? header->spriteSelected : header->spriteNormal);
            // If both sprites were the same, the check above would pass without showing any
            // difference.
            EXPECT_NE(header->spriteSelected, header->spriteNormal);
        }
    }
}

TEST_F(StartContentTest, ThePanelTemplatesShowTheBalancesOfAFreshSave)
{
    GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/game.scene.json"));
    Step(); // balances are loaded on the scene's first frame; screens with panels come later
    // The panels are placed on a canvas of their own, so no game screen has to be open for them.
    Engine::SceneObject& canvas = GetScene().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& coins = GetScene().Instantiate(*content.Load<Engine::Prefab>("ui/panels/coins.prefab.json"), &canvas);
    Engine::SceneObject& dreams =
        GetScene().Instantiate(*content.Load<Engine::Prefab>("ui/panels/dream_points.prefab.json"), &canvas);
    StepSeconds(2);
    // Nothing was put into the store, so 100 and 20 are what a new player starts with; a change to
    // the starting balances has to be repeated here.
    EXPECT_EQ(coins.FindChild("Amount")->FindComponent<Engine::Label>()->GetText(), "100");
    EXPECT_EQ(dreams.FindChild("Amount")->FindComponent<Engine::Label>()->GetText(), "20");
}

} // namespace
