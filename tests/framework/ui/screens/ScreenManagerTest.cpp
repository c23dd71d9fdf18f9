/*
 * Checks how a ScreenManager creates, shows and hides screens, using a TestScreen that counts the
 * calls it receives. Show creates a screen from its template at the first call for an id, passes
 * the arguments to Init then, and hides the other screens; later calls reuse that screen. Hidden
 * screens stay in the manager's list, so their counters can still be read through Find.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/screens/ScreenArgs.h"
#include "framework/ui/screens/ScreenBehaviour.h"
#include "framework/ui/screens/ScreenManager.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::UI::Screens::ScreenArgs;
using Modules::Framework::UI::Screens::ScreenBehaviour;
using Modules::Framework::UI::Screens::ScreenManager;

// Counts the manager's calls and keeps what Init was given.
class TestScreen : public ScreenBehaviour {
public:
    int initCount = 0;
    int showCount = 0;
    int hideCount = 0;
    std::shared_ptr<ScreenArgs> received;

    void Init(std::shared_ptr<ScreenArgs> args) override
    {
        // Passes a copy of the pointer on before the move below empties args.
        ScreenBehaviour::Init(args);
        ++initCount;
        received = std::move(args);
    }
    void Show() override
    {
        ScreenBehaviour::Show();
        ++showCount;
    }
    void Hide() override
    {
        ScreenBehaviour::Hide();
        ++hideCount;
    }
};

class ScreenManagerTest : public Testing::RuntimeFixture {
protected:
    // Needed before the constructor loads templates that name "TestScreen"; declaring the base
    // makes the inherited screenId settable from them.
    static void SetUpTestSuite() { Engine::RegisterComponent<TestScreen>("TestScreen").Base<ScreenBehaviour>(); }

    ScreenManagerTest()
    {
        Step(1);
        for (const char* id : { "merge", "quest", "main" })
            WriteContent(std::string("screens/") + id + ".prefab.json",
                         std::string(R"({"root": {"name": ")") + id + R"(", "components": [{"type": "TestScreen", "screenId": ")" + id +
                             R"("}]}})");
        // Has no screen component and is listed first, so looking up an id has to pass over it.
        WriteContent("screens/backdrop.prefab.json", R"({"root": {"name": "Backdrop"}})");
        WriteContent("screens/manager.prefab.json", R"({"root": {"name": "Screens",
            "components": [{"type": "ScreenManager", "screenPrefabs": ["screens/backdrop.prefab.json",
                "screens/merge.prefab.json", "screens/quest.prefab.json", "screens/main.prefab.json"]}]}})");
        manager = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("screens/manager.prefab.json")).FindComponent<ScreenManager>();
    }

    TestScreen* Get(const std::string& id) const { return dynamic_cast<TestScreen*>(manager->Find(id)); }
    // Dereferences Get without a check: the id must belong to a screen that has been created.
    bool IsShown(const std::string& id) const { return Get(id)->GetSceneObject().IsActiveSelf(); }

    ScreenManager* manager = nullptr;
};

TEST_F(ScreenManagerTest, AScreenIsCreatedAndInitialisedOnce)
{
    auto first = std::make_shared<ScreenArgs>();
    auto second = std::make_shared<ScreenArgs>();
    manager->Show("merge", first);
    manager->Show("merge", second);
    ASSERT_EQ(manager->GetScreens().size(), 1u);
    TestScreen* merge = Get("merge");
    EXPECT_EQ(merge->initCount, 1);
    EXPECT_EQ(merge->received, first); // args reach a screen only when it is created
    // Showing a screen that is already visible still calls its Show.
    EXPECT_EQ(merge->showCount, 2);
    EXPECT_TRUE(IsShown("merge"));
    EXPECT_EQ(merge->GetSceneObject().GetParent(), nullptr);
}

TEST_F(ScreenManagerTest, ShowingOneScreenHidesEveryOther)
{
    manager->Show("merge");
    manager->Show("quest");
    manager->Show("main");
    manager->Show("quest");
    EXPECT_TRUE(IsShown("quest"));
    EXPECT_FALSE(IsShown("merge"));
    EXPECT_FALSE(IsShown("main"));
    // Showing quest, main and quest again each calls Hide on merge, even while it is already
    // hidden: 1 + 1 + 1 = 3. main meets just the last of these calls after its own Show, hence 1.
    EXPECT_EQ(Get("merge")->hideCount, 3);
    EXPECT_EQ(Get("main")->hideCount, 1);
    EXPECT_EQ(Get("quest")->showCount, 2);
    EXPECT_EQ(manager->GetScreens().size(), 3u);
}

TEST_F(ScreenManagerTest, AnIdWithoutTemplateHidesEveryScreen)
{
    manager->Show("merge");
    manager->Show("quest");
    // Hiding does not depend on finding a template, so quest, visible until now, is hidden as well
    // and no screen is left showing.
    manager->Show("nope");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Missing screen prefab: nope"));
    EXPECT_EQ(manager->GetScreens().size(), 2u);
    EXPECT_FALSE(IsShown("merge"));
    EXPECT_FALSE(IsShown("quest"));
    // Nor does the template without a screen answer to the empty id.
    manager->Show("");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Missing screen prefab: "));
    EXPECT_EQ(manager->GetScreens().size(), 2u);
}

TEST_F(ScreenManagerTest, HideHidesOnlyAnExistingScreen)
{
    manager->Show("merge");
    manager->Hide("merge");
    EXPECT_EQ(Get("merge")->hideCount, 1);
    EXPECT_FALSE(IsShown("merge"));
    log.Clear();
    manager->Hide("quest");
    // Hide does not create the missing screen, and it writes nothing to the log.
    EXPECT_EQ(manager->Find("quest"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenManagerTest, BuildingBlocksFindTemplatesAndCreateCopies)
{
    EXPECT_EQ(manager->FindPrefab("quest")->GetPath(), "screens/quest.prefab.json");
    EXPECT_EQ(manager->FindPrefab("nope"), nullptr);
    EXPECT_EQ(manager->Create("nope"), nullptr);
    ScreenBehaviour* created = manager->Create("quest");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(dynamic_cast<TestScreen*>(created)->initCount, 0); // Init is Show's business
    // Unlike Show, Create does not look for an existing copy. Find keeps answering with the first
    // of the two.
    ScreenBehaviour* again = manager->Create("quest");
    EXPECT_NE(again, created);
    EXPECT_EQ(manager->Find("quest"), created);
}

} // namespace
