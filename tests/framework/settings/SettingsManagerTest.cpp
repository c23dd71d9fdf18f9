/*
 * Checks a settings layer that keeps typed values in the preference store and announces the key of
 * each setting it writes. On its first frame the manager goes through its defaults and fills in
 * the settings that have no readable value. After that, getters read the store and setters write,
 * flush and announce. Tests therefore prepare the store before Step() and look at values,
 * announced keys and commit counts afterwards.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "framework/settings/SettingsManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Modules::Framework::Settings::SettingsData;
using Modules::Framework::Settings::SettingsDataType;
using Modules::Framework::Settings::SettingsManager;
using ::testing::ElementsAre;

class SettingsManagerTest : public Testing::RuntimeFixture {
protected:
    // Adds the manager with the game's three defaults; its first frame runs on the next Step.
    SettingsManager& AddManager()
    {
        SettingsManager& manager = GetScene().CreateObject("settings").AddComponent<SettingsManager>();
        // Each entry holds a kind, a key and then a string, a boolean and an integer, of which the
        // one matching the kind is used. The volume entry thus yields 7 and ignores its empty
        // string and its false.
        manager.defaultSettings = {
            { SettingsDataType::Boolean, "settings_sound", "", true, 0 },
            { SettingsDataType::Boolean, "settings_music", "", true, 0 },
            { SettingsDataType::String, "settings_language", "en", false, 0 },
            { SettingsDataType::Integer, "settings_volume", "", false, 7 },
        };
        // Subscribing before the first frame is what makes the announcements of the defaults
        // visible. The subscription is stored in the fixture so that it outlives this method.
        subscriptions.push_back(manager.onChange.Subscribe([this](const std::string& key) { changes.push_back(key); }));
        return manager;
    }

    std::vector<std::string> changes;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(SettingsManagerTest, DefaultsFillAFreshStoreInListOrderAndAnnounceEachKey)
{
    SettingsManager& manager = AddManager();
    Step();
    EXPECT_THAT(changes, ElementsAre("settings_sound", "settings_music", "settings_language", "settings_volume"));
    EXPECT_TRUE(manager.IsSettingEnabled("settings_sound"));
    // Booleans are stored as integers, true as 1.
    EXPECT_EQ(GetStore().FindInt("settings_music"), 1);
    EXPECT_EQ(manager.GetValue("settings_language"), "en");
    EXPECT_EQ(manager.GetValueInt("settings_volume"), 7);
    auto& store = dynamic_cast<Engine::MemoryPreferenceStore&>(GetStore());
    // The defaults have been committed by the end of the frame, without a call to Save() here.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(SettingsManagerTest, DefaultsNeverOverwriteStoredValuesAndRaiseNothingForThem)
{
    // A stored zero is a value and not a gap: sound stays off and volume stays 0. Music has no
    // stored value, so it alone is filled in and announced.
    GetStore().SetInt("settings_sound", 0);
    GetStore().SetString("settings_language", "es");
    GetStore().SetInt("settings_volume", 0);
    SettingsManager& manager = AddManager();
    Step();
    EXPECT_THAT(changes, ElementsAre("settings_music"));
    EXPECT_FALSE(manager.IsSettingEnabled("settings_sound"));
    EXPECT_EQ(manager.GetValue("settings_language"), "es");
    EXPECT_EQ(manager.GetValueInt("settings_volume"), 0);
}

// A value stored under the key as another kind cannot be read as the setting: it reads as absent,
// and on start the default takes its place.
TEST_F(SettingsManagerTest, AStoredValueOfTheWrongKindReadsAsAbsentAndGetsTheDefault)
{
    GetStore().SetString("settings_sound", "1");
    GetStore().SetInt("settings_language", 15);
    // There is no conversion between kinds: the float 1.0 is not read as the integer 1, just as
    // the string "1" above does not enable the sound.
    GetStore().SetFloat("settings_music", 1.0f);
    SettingsManager& manager = AddManager();
    // These reads come before the first frame, while the wrong values are still in place. A
    // missing value reads as false, 0 or nullopt, depending on the getter.
    EXPECT_FALSE(manager.IsSettingEnabled("settings_sound"));
    EXPECT_EQ(manager.GetValueInt("settings_music"), 0);
    EXPECT_EQ(manager.GetValue("settings_language"), std::nullopt);

    Step();
    EXPECT_TRUE(manager.IsSettingEnabled("settings_sound"));
    EXPECT_TRUE(manager.IsSettingEnabled("settings_music"));
    EXPECT_EQ(manager.GetValue("settings_language"), "en");
    EXPECT_THAT(changes, ElementsAre("settings_sound", "settings_music", "settings_language", "settings_volume"));
}

TEST_F(SettingsManagerTest, EverySetterFlushesAndAnnouncesEvenWithoutAChange)
{
    SettingsManager& manager = AddManager();
    Step();
    changes.clear();
    auto& store = dynamic_cast<Engine::MemoryPreferenceStore&>(GetStore());
    // Taken after the first frame, so that the commits made for the defaults are not counted.
    const int commits = store.CommitCount();

    // The first three calls write what is already stored and only the last changes something, yet
    // each of the four commits and announces once.
    manager.SetSettingEnabled("settings_sound", true);
    manager.SetValue("settings_language", "en");
    manager.SetValueInt("settings_volume", 7);
    manager.SetSettingEnabled("settings_music", false);
    EXPECT_THAT(changes, ElementsAre("settings_sound", "settings_language", "settings_volume", "settings_music"));
    EXPECT_EQ(store.CommitCount(), commits + 4);
    EXPECT_EQ(GetStore().FindInt("settings_music"), 0);
    EXPECT_FALSE(manager.IsSettingEnabled("settings_music"));
}

TEST_F(SettingsManagerTest, EnabledMeansAStoredIntAboveZero)
{
    SettingsManager& manager = AddManager();
    // The test is "above zero" and not "other than zero": -1 reads as disabled and 2 as enabled.
    const std::pair<int, bool> cases[] = { { -1, false }, { 0, false }, { 1, true }, { 2, true } };
    for (const auto& [stored, enabled] : cases) {
        GetStore().SetInt("settings_sound", stored);
        EXPECT_EQ(manager.IsSettingEnabled("settings_sound"), enabled) << stored;
    }
    EXPECT_FALSE(manager.IsSettingEnabled("never_stored"));
}

TEST_F(SettingsManagerTest, DefaultsAreAuthoredByKindName)
{
    WriteContent("scenes/settings.scene.json", R"({"objects": [{"name": "settings", "components": [
        {"type": "SettingsManager", "defaultSettings": [
            {"settingsDataType": "Boolean", "settingsKey": "settings_sound", "settingsValueBoolean": true},
            {"settingsDataType": "String", "settingsKey": "settings_language", "settingsValue": "de"}]}]}]})");
    // Content is reloaded after the file is written, so the scene comes from the library that
    // ReloadContent returns. The kinds are given by name, and value fields that do not belong to
    // the kind may be left out.
    GetScene().InstantiateRoots(*ReloadContent().Load<Engine::Prefab>("scenes/settings.scene.json"));
    Step();
    EXPECT_EQ(GetStore().FindInt("settings_sound"), 1);
    EXPECT_EQ(GetStore().FindString("settings_language"), "de");
}

} // namespace
