/*
 * Checks how a localized label gets its text from the localization manager: on its first frame,
 * and again each time the manager's language channel is invoked. The tests build a manager with a
 * single Spanish entry and labels that start out as "authored", run frames with Step, and read the
 * text back. The order of AddManager and AddLabel matters, because a component enabled before
 * there is a manager is expected neither to change its label nor to subscribe later.
 */
#include "support/RuntimeFixture.h"

#include "engine/ui/Label.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::Localization::Language;
using Modules::Framework::Localization::LocalizationComponent;
using Modules::Framework::Localization::LocalizationManager;
using Modules::Framework::Localization::DataObjects::LocalizationCatalogue;
using Modules::Framework::Localization::DataObjects::LocalizationCollection;

class LocalizationComponentTest : public Testing::RuntimeFixture {
protected:
    LocalizationManager& AddManager()
    {
        auto catalogue = std::make_shared<LocalizationCatalogue>();
        catalogue->Add({ "login_play", "Jugar" });
        auto collection = std::make_shared<LocalizationCollection>();
        collection->language = Language::Spanish;
        collection->catalogues = { catalogue };
        LocalizationManager& manager = GetScene().CreateObject("loca").AddComponent<LocalizationManager>();
        manager.language = Language::Spanish;
        manager.localizationCollections = { collection };
        return manager;
    }

    LocalizationComponent& AddLabel(const char* key)
    {
        Engine::SceneObject& object = GetScene().CreateObject(key);
        Engine::Label& label = object.AddComponent<Engine::Label>();
        // Differs from both the translation and the key, so an untouched label can be told from a
        // refreshed one.
        label.SetText("authored");
        LocalizationComponent& component = object.AddComponent<LocalizationComponent>();
        component.textPanel = &label;
        component.locaKey = key;
        return component;
    }

    static std::string TextOf(const LocalizationComponent& component) { return component.textPanel->GetText(); }
};

TEST_F(LocalizationComponentTest, TheLabelShowsItsTextFromTheFirstFrameOrItsKey)
{
    AddManager();
    LocalizationComponent& play = AddLabel("login_play");
    LocalizationComponent& missing = AddLabel("login_missing");
    // Adding the component does not touch the label yet; the lookup happens during the step.
    EXPECT_EQ(TextOf(play), "authored");
    Step();
    EXPECT_EQ(TextOf(play), "Jugar");
    EXPECT_EQ(TextOf(missing), "login_missing");
}

TEST_F(LocalizationComponentTest, ALabelEnabledBeforeTheManagerExistsKeepsItsTextAndDoesNotListen)
{
    LocalizationComponent& early = AddLabel("login_play");
    LocalizationManager& manager = AddManager();
    Step();
    EXPECT_EQ(TextOf(early), "authored");
    EXPECT_EQ(manager.onLanguageChange.RuntimeListenerCount(), 0u);
}

TEST_F(LocalizationComponentTest, TheLanguageChannelRefreshesListeningLabelsUntilTheyAreDisabled)
{
    LocalizationManager& manager = AddManager();
    LocalizationComponent& play = AddLabel("login_play");
    Step();
    // Without this overwrite the label would already read "Jugar" and the Invoke would prove
    // nothing.
    play.textPanel->SetText("changed");
    manager.onLanguageChange.Invoke();
    EXPECT_EQ(TextOf(play), "Jugar");

    // Deactivating the object drops the subscription at once, with no step in between, so the
    // second Invoke leaves "changed" standing.
    play.GetSceneObject().SetActive(false);
    EXPECT_EQ(manager.onLanguageChange.RuntimeListenerCount(), 0u);
    play.textPanel->SetText("changed");
    manager.onLanguageChange.Invoke();
    EXPECT_EQ(TextOf(play), "changed");
}

} // namespace
