/*
 * Checks that the opener shows a popup through a manager present in the scene, and that it logs a
 * warning when there is none. The first test writes its prefabs as content files, loads them and
 * instantiates the manager before opening.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/utilities/PopupOpener.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::UI::Utilities::PopupOpener;

class PopupOpenerTest : public Testing::RuntimeFixture {};

TEST_F(PopupOpenerTest, ShowsThePopupThroughTheScenesManager)
{
    WriteContent("popups/note.prefab.json",
                 R"({"root": {"name": "Note", "components": [{"type": "PopupBehaviour", "popupId": "note"}]}})");
    WriteContent("managers.prefab.json", R"({"root": {"name": "Popups", "components": [
        {"type": "PopupManager", "popupPrefabs": ["popups/note.prefab.json"]}]}})");
    // Both files have to be written before the reload, and the reload has to come before the Load
    // below.
    ReloadContent();
    Engine::SceneObject& managers = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("managers.prefab.json"));
    auto& opener = GetScene().CreateObject("button").AddComponent<PopupOpener>();
    // Open takes the id from this field, while OpenPopup gets it as an argument; it has to equal
    // the popupId in the popup's prefab.
    opener.popupId = "note";

    opener.Open();

    auto* manager = managers.FindComponent<Framework::UI::Popups::PopupManager>();
    EXPECT_TRUE(manager->IsVisible("note"));
}

TEST_F(PopupOpenerTest, WithoutAManagerItWarns)
{
    auto& opener = GetScene().CreateObject("button").AddComponent<PopupOpener>();
    opener.OpenPopup("note");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No popup manager to show the popup: note"));
}

} // namespace
