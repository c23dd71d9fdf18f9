/*
 * Checks the rows of a settings popup (toggle, option, language line and link) against a live
 * settings manager, the store behind it and real localized texts. An item writes its value through
 * the manager, the manager announces the key, and the enabled items with that key refresh their
 * button and text within the same call. Items are built inactive, get their fields from the test
 * and are switched on together by Go, so keys must be set before Go. After that most effects are
 * checked without stepping another frame.
 */
#include "support/RuntimeFixture.h"

#include "engine/platform/Browser.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/popups/settings/SettingsItemButtonLanguage.h"
#include "framework/ui/popups/settings/SettingsItemLink.h"
#include "framework/ui/popups/settings/SettingsItemOption.h"
#include "framework/ui/popups/settings/SettingsItemToggle.h"
#include "framework/ui/widgets/StateButton.h"

#include <gmock/gmock.h>

namespace {

using Framework::UI::Popups::Settings::SettingsItemButtonLanguage;
using Framework::UI::Popups::Settings::SettingsItemLink;
using Framework::UI::Popups::Settings::SettingsItemOption;
using Framework::UI::Popups::Settings::SettingsItemToggle;
using Modules::Framework::Localization::Language;
using Modules::Framework::Localization::LocalizationManager;
using Modules::Framework::Localization::DataObjects::LocalizationCatalogue;
using Modules::Framework::Localization::DataObjects::LocalizationCollection;
using Modules::Framework::Settings::SettingsManager;
using Modules::Framework::UI::Widgets::StateButton::StateButton;
using ::testing::ElementsAre;

class SettingsItemsTest : public Testing::RuntimeFixture {
protected:
    SettingsItemsTest()
    {
        settings = &GetScene().CreateObject("settings").AddComponent<SettingsManager>();
        auto catalogue = std::make_shared<LocalizationCatalogue>();
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 { "settings_sound", "Sound" }, { "settings_on", "On" }, { "settings_off", "Off" }, { "language_de", "Deutsch" }, { "language_en", "English" }, { "settings_change", "Change" }, { "url_privacy", "https://lanternbrook.example/en/privacy" }, { "settings_read", "Read" } })
            catalogue->Add({ key, value });
        auto collection = std::make_shared<LocalizationCollection>();
        // The tests read their texts from this collection until German is chosen. A key that has
        // no text is shown as the key itself.
        collection->catalogues = { catalogue };
        // A few German texts, for a language chosen while the items are shown.
        auto german = std::make_shared<LocalizationCatalogue>();
        german->Add({ "language_de", "Deutsch" });
        german->Add({ "settings_change", "\u00C4ndern" });
        auto germanCollection = std::make_shared<LocalizationCollection>();
        germanCollection->language = Language::German;
        germanCollection->catalogues = { german };
        GetScene().CreateObject("loca").AddComponent<LocalizationManager>().localizationCollections = { collection,
                                                                                                        germanCollection };
    }

    // The item is built switched off, as a template is: the test sets its fields and then calls Go,
    // which switches every item on as cloning a template does.
    template <class Item>
    Item& AddItem(const char* name, const char* locaKey)
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        // Comes before any component is added, so nothing on the object is enabled while its keys
        // are still unset.
        object.SetActive(false);
        built.push_back(&object);
        Item& item = object.AddComponent<Item>();
        item.text = &object.AddComponent<Engine::Label>();
        item.locaKey = locaKey;
        // Decided at compile time: an item type with a button member gets a child object carrying
        // a StateButton and a label of its own, and for other types the block is dropped.
        if constexpr (requires { item.button; }) {
            Engine::SceneObject& buttonObject = GetScene().CreateObject(std::string(name) + "Button", &object);
            StateButton& button = buttonObject.AddComponent<StateButton>();
            button.textLabel = &buttonObject.AddComponent<Engine::Label>();
            item.button = &button;
        }
        return item;
    }

    static std::string ButtonText(const auto& item) { return item.button->textLabel->GetText(); }

    void Go()
    {
        for (Engine::SceneObject* object : built)
            object->SetActive(true);
        // Emptied so that a later Go would switch on just the items added since.
        built.clear();
        Step();
    }

    // Objects made by AddItem and not yet switched on by Go.
    std::vector<Engine::SceneObject*> built;

    SettingsManager* settings = nullptr;
};

TEST_F(SettingsItemsTest, AToggleWhoseKeyWasNeverStoredReadsOffAndTurnsOn)
{
    auto& toggle = AddItem<SettingsItemToggle>("sound", "settings_sound");
    toggle.settingsKey = "settings_sound";
    toggle.locaKeyEnabled = "settings_on";
    toggle.locaKeyDisabled = "settings_off";
    Go();
    EXPECT_EQ(toggle.text->GetText(), "Sound");
    EXPECT_FALSE(toggle.button->IsButtonEnabled());
    EXPECT_EQ(ButtonText(toggle), "Off");

    // The state goes to the store as 1 or 0, and the button and its text follow inside the same
    // call, since no frame is stepped before the checks.
    toggle.Toggle();
    EXPECT_EQ(GetStore().FindInt("settings_sound"), 1);
    EXPECT_TRUE(toggle.button->IsButtonEnabled());
    EXPECT_EQ(ButtonText(toggle), "On");
    toggle.Toggle();
    EXPECT_EQ(GetStore().FindInt("settings_sound"), 0);
    EXPECT_EQ(ButtonText(toggle), "Off");
}

TEST_F(SettingsItemsTest, AToggleFollowsChangesMadeElsewhereOnlyForItsKeyAndOnlyWhileEnabled)
{
    auto& toggle = AddItem<SettingsItemToggle>("music", "settings_music");
    toggle.settingsKey = "settings_music";
    toggle.locaKeyEnabled = "settings_on";
    toggle.locaKeyDisabled = "settings_off";
    Go();
    // A change to another key, which this toggle must ignore.
    settings->SetSettingEnabled("settings_sound", true);
    EXPECT_FALSE(toggle.button->IsButtonEnabled());
    settings->SetSettingEnabled("settings_music", true);
    EXPECT_TRUE(toggle.button->IsButtonEnabled());
    // Once switched off, the item no longer follows the manager, so the button keeps showing "on"
    // although the value is set to off below.
    toggle.GetSceneObject().SetActive(false);
    settings->SetSettingEnabled("settings_music", false);
    EXPECT_TRUE(toggle.button->IsButtonEnabled());
}

TEST_F(SettingsItemsTest, SelectingTheStoredValueStillAnnouncesItToEveryOptionOfTheKey)
{
    // Stored before the options are switched on, so "en" is the one that reads as selected from
    // the start.
    GetStore().SetString("settings_language", "en");
    std::vector<std::string> events;
    std::vector<SettingsItemOption*> options;
    std::vector<Engine::Subscription> selectListeners;
    for (const char* code : { "en", "de", "es" }) {
        auto& option = AddItem<SettingsItemOption>(code, "settings_language");
        option.settingsKey = "settings_language";
        option.settingsValue = code;
        option.locaKeyButton = std::string("language_") + code;
        // code is captured by value. It points to a string literal, so it stays valid after the
        // loop has moved on.
        selectListeners.push_back(option.onSelect.Subscribe([&events, code] { events.push_back(std::string("select ") + code); }));
        options.push_back(&option);
    }
    // Subscribed before Go enables the options, in line with the expected order, where the change
    // is recorded ahead of their onSelect.
    const Engine::Subscription changeListener = settings->onChange.Subscribe([&events](const std::string& key) { events.push_back("change " + key); });
    Go();
    EXPECT_TRUE(options[0]->button->IsButtonEnabled());
    EXPECT_FALSE(options[1]->button->IsButtonEnabled());
    EXPECT_EQ(ButtonText(*options[1]), "Deutsch");
    // There is no text for this key, so the button shows the key.
    EXPECT_EQ(ButtonText(*options[2]), "language_es");

    options[0]->Select();
    // Each option of the key raises onSelect, whatever value it carries. A listener therefore
    // cannot take the event to mean that its own option was chosen; the button state or the store
    // tells that.
    EXPECT_THAT(events, ElementsAre("change settings_language", "select en", "select de", "select es"));
    events.clear();
    options[1]->Select();
    EXPECT_EQ(GetStore().FindString("settings_language"), "de");
    EXPECT_THAT(events, ElementsAre("change settings_language", "select en", "select de", "select es"));
    EXPECT_FALSE(options[0]->button->IsButtonEnabled());
    EXPECT_TRUE(options[1]->button->IsButtonEnabled());
}

TEST_F(SettingsItemsTest, TheLanguageLineNamesTheStoredLanguageAndRelaysItsButton)
{
    auto& line = AddItem<SettingsItemButtonLanguage>("language", "settings_language");
    line.settingsKey = "settings_language";
    // The stored value takes the place of {languageId}: "de" gives the key language_de and so the
    // text "Deutsch". With nothing stored the key is "language_", which has no text and appears as
    // it is.
    line.locaKeyLanguage = "language_{languageId}";
    line.locaKeyButton = "settings_change";
    int clicks = 0;
    const Engine::Subscription clickListener = line.onClick.Subscribe([&clicks] { ++clicks; });
    Go();
    EXPECT_EQ(line.text->GetText(), "language_"); // nothing stored: the placeholder is removed
    EXPECT_EQ(ButtonText(line), "Change");
    settings->SetValue("settings_language", "de");
    // Both collections have the same text for this key, so it proves just that the key changed.
    // The button text below exists in the German one alone and proves that the language did.
    EXPECT_EQ(line.text->GetText(), "Deutsch");
    EXPECT_EQ(ButtonText(line), "\u00C4ndern") << "the language changed at once";
    line.button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // A line that is switched off stops relaying its button, so the click below must not be
    // counted.
    line.GetSceneObject().SetActive(false);
    line.button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SettingsItemsTest, ALinkOpensTheAddressOfItsLanguage)
{
    std::vector<std::string> opened;
    Engine::Browser::SetOpener([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    auto& link = AddItem<SettingsItemLink>("privacy", "settings_privacy");
    // This label is assigned by hand because AddItem fills in only text and, where the type has
    // one, button.
    link.textButton = &GetScene().CreateObject("privacyButton", &link.GetSceneObject()).AddComponent<Engine::Label>();
    link.locaKeyButton = "settings_read";
    link.locaKeyUrl = "url_privacy";
    Go();
    EXPECT_EQ(link.textButton->GetText(), "Read");
    link.OpenLink();
    link.locaKeyUrl = "not_a_key"; // its "address" is the key itself, which the opener refuses
    link.OpenLink();
    // The opener refers to the local list and is held outside the fixture, so it is removed before
    // the list goes out of scope.
    Engine::Browser::SetOpener({});
    // Two OpenLink calls but one entry: the second address is turned down before this opener is
    // called.
    EXPECT_THAT(opened, ElementsAre("https://lanternbrook.example/en/privacy"));
}

} // namespace
