/*
 * Builds scene objects from JSON templates to check two ways of reading authored data: a
 * PanelManager's list of panel references once its template is instantiated, and
 * TemplateComponents::ReadRoot, which reads a root component from a template that is never built.
 * Each test writes its own templates through the fixture, which also supplies the scene.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"
#include "framework/ui/TemplateComponents.h"
#include "framework/ui/panels/PanelBehaviour.h"
#include "framework/ui/panels/PanelManager.h"
#include "framework/ui/screens/ScreenBehaviour.h"

#include <gtest/gtest.h>

namespace {

using Framework::UI::Panels::PanelBehaviour;
using Framework::UI::Panels::PanelManager;

class PanelManagerTest : public Testing::RuntimeFixture {};

TEST_F(PanelManagerTest, TheAuthoredPanelsAreListed)
{
    WriteContent("screen.prefab.json", R"({"root": {"name": "Screen",
        "components": [{"type": "PanelManager", "panels": ["@coins", "@gems"]}],
        "children": [{"name": "Coins", "components": [{"type": "PanelBehaviour", "id": "coins", "panelId": "coins"}]},
                     {"name": "Gems", "components": [{"type": "PanelBehaviour", "id": "gems", "panelId": "gems"}]}]}})");
    Engine::SceneObject& screen = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("screen.prefab.json"));
    auto* panels = screen.FindComponent<PanelManager>();
    ASSERT_NE(panels, nullptr);
    // ASSERT stops here on a wrong size, because the lines below index both entries.
    ASSERT_EQ(panels->panels.size(), 2u);
    EXPECT_EQ(panels->panels[0]->panelId, "coins");
    EXPECT_EQ(panels->panels[1]->panelId, "gems");
    // Comparing addresses proves that "@gems" resolved to the component on the second child
    // itself, not to a copy with the same panelId.
    EXPECT_EQ(&panels->panels[1]->GetSceneObject(), screen.GetChildren()[1]);
}

TEST_F(PanelManagerTest, TemplateComponentsReadsARootComponentWithoutBuildingTheTemplate)
{
    using Modules::Framework::UI::TemplateComponents;
    using Modules::Framework::UI::Screens::ScreenBehaviour;
    WriteContent("base.prefab.json",
                 R"({"root": {"name": "Base", "components": [{"type": "ScreenBehaviour", "screenId": "merge"}]}})");
    WriteContent("variant.prefab.json", R"({"root": {"prefab": "base.prefab.json", "name": "Variant"}})");
    WriteContent("other.prefab.json", R"({"root": {"name": "Other", "components": [{"type": "PanelBehaviour"}]}})");
    // Taken before any read, so that an equal count at the end shows ReadRoot left no object among
    // the scene's roots.
    const size_t objects = GetScene().GetRoots().size();

    auto direct = TemplateComponents::ReadRoot<ScreenBehaviour>(*GetContent().Load<Engine::Prefab>("base.prefab.json"));
    // The variant lists no components of its own, so its screenId "merge" has to come from the
    // base template it names as its prefab.
    auto nested = TemplateComponents::ReadRoot<ScreenBehaviour>(*GetContent().Load<Engine::Prefab>("variant.prefab.json"));
    // A root that has components but none of the requested type gives null.
    auto none = TemplateComponents::ReadRoot<ScreenBehaviour>(*GetContent().Load<Engine::Prefab>("other.prefab.json"));
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(direct->screenId, "merge");
    EXPECT_EQ(nested->screenId, "merge");
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(GetScene().GetRoots().size(), objects);
}

} // namespace
