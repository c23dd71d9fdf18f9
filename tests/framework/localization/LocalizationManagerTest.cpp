/*
 * Checks how a stored language code and authored collections decide which text a key yields. Tests
 * build collections in memory or load them from JSON, add a settings manager and a localization
 * manager, and run a frame, since the stored code replaces the authored language during that
 * frame. Lookups are then made in the current language or in one named by the caller. The
 * remaining tests cover how a catalogue treats repeated keys when it is filled and when it is
 * loaded.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"
#include "framework/localization/data_objects/LocalizationItem.h"
#include "framework/settings/SettingsManager.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using Modules::Framework::Localization::Language;
using Modules::Framework::Localization::LocalizationManager;
using Modules::Framework::Localization::DataObjects::LocalizationCatalogue;
using Modules::Framework::Localization::DataObjects::LocalizationCollection;
using Modules::Framework::Settings::SettingsManager;

// The result of Add is ignored, so a key listed twice would silently keep its first text.
std::shared_ptr<const LocalizationCatalogue> Catalogue(std::initializer_list<std::pair<const char*, const char*>> texts)
{
    auto catalogue = std::make_shared<LocalizationCatalogue>();
    for (const auto& [key, value] : texts)
        catalogue->Add({ key, value });
    return catalogue;
}

// The order of the list matters: a lookup goes by the first catalogue that has the key.
std::shared_ptr<const LocalizationCollection> Collection(Language language,
                                                         std::vector<std::shared_ptr<const LocalizationCatalogue>> list)
{
    auto collection = std::make_shared<LocalizationCollection>();
    collection->language = language;
    collection->catalogues = std::move(list);
    return collection;
}

// Reads a text on its first frame, as a label does.
class TextProbe : public Engine::Component {
public:
    std::string seen;

protected:
    // The lookup result is dereferenced unchecked, so a LocalizationManager must be in the scene
    // by the probe's first frame.
    void OnStart() override { seen = GetScene().FindFirst<LocalizationManager>()->GetLoca("play"); }
};

class LocalizationManagerTest : public Testing::RuntimeFixture {
protected:
    // Sets everything up without running a frame. The caller must store the language code
    // beforehand and call Step() afterwards, or it sees the authored language.
    LocalizationManager& AddManager(Language authored = Language::Spanish)
    {
        GetScene().CreateObject("settings").AddComponent<SettingsManager>();
        LocalizationManager& manager = GetScene().CreateObject("localization").AddComponent<LocalizationManager>();
        manager.language = authored;
        // The texts are chosen to tell the rules apart: "play" exists in all three languages and
        // twice in German, "only_en" in English alone, and "empty" has a text of length zero.
        manager.localizationCollections = {
            Collection(Language::English, { Catalogue({ { "play", "Play" }, { "only_en", "English only" } }) }),
            Collection(Language::German,
                       { Catalogue({ { "play", "Spielen" }, { "empty", "" } }), Catalogue({ { "play", "Los" }, { "title", "Titel" } }) }),
            Collection(Language::Spanish, { Catalogue({ { "play", "Jugar" } }) }),
        };
        return manager;
    }
};

TEST_F(LocalizationManagerTest, TheStoredCodeChoosesTheLanguageExactly)
{
    const std::pair<const char*, Language> cases[] = {
        { "de", Language::German },
        { "en", Language::English },
        { "es", Language::Spanish },
        { "DE", Language::Spanish },
        { "fr", Language::Spanish },
        { "", Language::Spanish },
    };
    // The managers of earlier passes stay in the scene, so the check uses the returned reference
    // and not a scene lookup.
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        GetStore().SetString("settings_language", code);
        LocalizationManager& manager = AddManager(Language::Spanish);
        Step();
        EXPECT_EQ(manager.language, expected);
    }
}

TEST_F(LocalizationManagerTest, AMissingOrUnreadableSettingKeepsTheAuthoredLanguage)
{
    LocalizationManager& manager = AddManager(Language::German);
    Step();
    EXPECT_EQ(manager.language, Language::German);

    // An integer under a key that is read as a string does not count as a language code, so the
    // authored English stays.
    GetStore().SetInt("settings_language", 10);
    LocalizationManager& second = AddManager(Language::English);
    Step();
    EXPECT_EQ(second.language, Language::English);
}

TEST_F(LocalizationManagerTest, LookupsStayInTheCurrentLanguageAndFallBackToTheKey)
{
    GetStore().SetString("settings_language", "de");
    LocalizationManager& manager = AddManager();
    Step();
    EXPECT_EQ(manager.GetLoca("play"), "Spielen"); // the first catalogue wins
    EXPECT_EQ(manager.GetLoca("title"), "Titel");
    EXPECT_EQ(manager.GetLoca("only_en"), "only_en");
    // An empty text counts as found; the fallback to the key is for keys that have no entry.
    EXPECT_EQ(manager.GetLoca("empty"), "");
    // Unlike GetLoca, FindLoca reports a miss as null and does not fall back to the key.
    EXPECT_EQ(manager.FindLoca("only_en", Language::German), nullptr);
    ASSERT_NE(manager.FindLoca("only_en", Language::English), nullptr);
    EXPECT_EQ(manager.FindLoca("only_en", Language::English)->locaValue, "English only");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(LocalizationManagerTest, TheLanguageIsSettledBeforeLabelsReadTheirTexts)
{
    GetStore().SetString("settings_language", "de");
    // The label is created ahead of the manager, so the test does not owe its result to creation
    // order. Seeing "Spielen" and not "Play" means the stored "de" had already replaced the
    // authored English.
    TextProbe& probe = GetScene().CreateObject("label").AddComponent<TextProbe>();
    AddManager(Language::English);
    Step();
    EXPECT_EQ(probe.seen, "Spielen");
}

TEST_F(LocalizationManagerTest, ARepeatedKeyInACatalogueKeepsTheFirstTextAndWarnsOnceAtLoad)
{
    // "play" comes three times and "quit" twice, yet the one warning names each key once.
    WriteContent("loca/de/common.json", R"({"type": "LocalizationCatalogue", "language": "German", "items": [
        {"locaKey": "play", "locaValue": "Spielen"},
        {"locaKey": "quit", "locaValue": "Beenden"},
        {"locaKey": "play", "locaValue": "Los"},
        {"locaKey": "play", "locaValue": "Auf geht's"},
        {"locaKey": "quit", "locaValue": "Ende"}]})");
    WriteContent("loca/de/collection.json",
                 R"({"type": "LocalizationCollection", "language": "German", "catalogues": ["loca/de/common.json"]})");
    Engine::ContentLibrary& content = ReloadContent();
    auto collection = content.Load<LocalizationCollection>("loca/de/collection.json");
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Repeated loca keys in loca/de/common.json (the first text of each is kept): play, quit" });
    ASSERT_NE(collection->Find("play"), nullptr);
    EXPECT_EQ(collection->Find("play")->locaValue, "Spielen");
    EXPECT_EQ(collection->Find("quit")->locaValue, "Beenden");

    // The collection has already loaded this catalogue, and asking for it by its own path must not
    // warn a second time.
    content.Load<LocalizationCatalogue>("loca/de/common.json");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(LocalizationManagerTest, CatalogueAddKeepsKeysUnique)
{
    LocalizationCatalogue catalogue;
    EXPECT_TRUE(catalogue.Add({ "a", "1" }));
    EXPECT_FALSE(catalogue.Add({ "a", "2" }));
    EXPECT_EQ(catalogue.Find("a")->locaValue, "1");
    catalogue.Clear();
    EXPECT_EQ(catalogue.Find("a"), nullptr);
}

} // namespace
