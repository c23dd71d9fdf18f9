/*
 * Drives the merge game mode through entering, loading and leaving, and watches which screens and
 * objects are shown. The fixture writes two screens and a ScreenManager as prefab files, reloads
 * the content, and builds the camera, the world map and the mode in the scene. Activate brings up
 * the camera and the loading screen and hides the map, and after two seconds the board replaces
 * the loading screen. Deactivate has to undo this at any point, including before the board has
 * come out.
 */
#include "game/merge/MergeGameCamera.h"
#include "game/merge/modes/MergeGameMode.h"
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "framework/ui/screens/ScreenBehaviour.h"
#include "framework/ui/screens/ScreenManager.h"

#include <gtest/gtest.h>

namespace Modules::Game::Modes::Merge {
namespace {

using Framework::UI::Screens::ScreenManager;

class MergeGameModeTest : public Testing::RuntimeFixture {
protected:
    MergeGameModeTest()
    {
        WriteContent("screens/loading.prefab.json",
                     R"({"root": {"name": "Loading", "components": [{"type": "ScreenBehaviour", "screenId": "mergeLoading"}]}})");
        WriteContent("screens/merge.prefab.json",
                     R"({"root": {"name": "Merge", "components": [{"type": "ScreenBehaviour", "screenId": "merge"}]}})");
        WriteContent("screens/manager.prefab.json", R"({"root": {"name": "Screens", "components": [{"type":
            "ScreenManager", "screenPrefabs": ["screens/loading.prefab.json", "screens/merge.prefab.json"]}]}})");
        // The prefab files have to be written before this call, as the manager prefab loaded next
        // refers to the other two by path.
        ReloadContent();
        screens = GetScene()
                      .Instantiate(*GetContent().Load<Engine::Prefab>("screens/manager.prefab.json"))
                      .FindComponent<ScreenManager>();
        cameraObject = &GetScene().CreateObject("MergeCamera");
        cameraObject->AddComponent<Game::Merge::MergeGameCamera>();
        worldMap = &GetScene().CreateObject("WorldMap");
        mode = &GetScene().CreateObject("MergeMode").AddComponent<MergeGameMode>();
        // The id and the list of objects to hide are set before Init runs.
        mode->gameModeId = "merge";
        mode->hiddenWhileActive = { worldMap };
        mode->Init();
    }

    // A screen the manager does not find counts as not shown, so the tests can ask about the board
    // before it has first appeared.
    bool IsShown(const std::string& id) const
    {
        const auto* screen = screens->Find(id);
        return screen && screen->GetSceneObject().IsActiveSelf();
    }

    ScreenManager* screens = nullptr;
    Engine::SceneObject* cameraObject = nullptr;
    Engine::SceneObject* worldMap = nullptr;
    MergeGameMode* mode = nullptr;
};

TEST_F(MergeGameModeTest, ShowsTheLoadingScreenForTwoSecondsThenTheBoard)
{
    EXPECT_FALSE(cameraObject->IsActiveSelf());
    mode->Activate(nullptr);
    EXPECT_TRUE(cameraObject->IsActiveSelf());
    EXPECT_FALSE(worldMap->IsActiveSelf());
    EXPECT_TRUE(IsShown("mergeLoading"));
    // The two checks at 1.9 and 2.1 seconds enclose the two-second loading time without depending
    // on the exact frame of the change.
    StepSeconds(1.9);
    EXPECT_FALSE(IsShown("merge"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("merge"));
    EXPECT_FALSE(IsShown("mergeLoading"));
}

TEST_F(MergeGameModeTest, LeavingWithinTheLoadingTimeNeverShowsTheBoard)
{
    mode->Activate(nullptr);
    StepSeconds(1.0);
    mode->Deactivate();
    EXPECT_FALSE(cameraObject->IsActiveSelf());
    // By now 4 seconds have passed since Activate, twice the loading time. A switch to the board
    // still pending after Deactivate would have shown it.
    StepSeconds(3.0);
    EXPECT_FALSE(IsShown("merge"));
}

TEST_F(MergeGameModeTest, LeavingTheBoardHidesItsScreens)
{
    mode->Activate(nullptr);
    // Half a second beyond the loading time, so the board is out before the mode is left.
    StepSeconds(2.5);
    ASSERT_TRUE(IsShown("merge"));
    mode->Deactivate();
    EXPECT_FALSE(IsShown("merge"));
    EXPECT_FALSE(IsShown("mergeLoading"));
    // Coming back shows the loading screen and then the same board again.
    mode->Activate(nullptr);
    EXPECT_TRUE(IsShown("mergeLoading"));
    // The loading time runs in full again on the second visit.
    StepSeconds(2.5);
    EXPECT_TRUE(IsShown("merge"));
}

} // namespace
} // namespace Modules::Game::Modes::Merge
