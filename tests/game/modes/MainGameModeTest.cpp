/*
 * Tests the main game mode in two small worlds built from content written by the fixtures. The
 * first has only balances, a game state manager and placeholder modes, and checks which mode
 * changes save the game. The second adds a map with two characters, two cameras and a screen with
 * a button, and checks taps, drags and the handover of the view when the board opens. Both build
 * their scene in the constructor and take two steps, so each test starts with the mode manager
 * running.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"

#include <gtest/gtest.h>

namespace {

using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Framework::GameModes::GameModeManager;

// The map's mode among stand-ins for the others, over the balances and the game state manager.
class MainGameModeTest : public Testing::RuntimeFixture {
protected:
    MainGameModeTest()
    {
        // Plain GameModeBehaviour components with only an id are enough here, since what counts is
        // the mode that main is entered from.
        for (const char* id : { "login", "quest", "merge" })
            WriteContent(std::string("modes/") + id + ".prefab.json",
                         std::string(R"({"root": {"name": ")") + id +
                             R"(", "components": [{"type": "GameModeBehaviour", "gameModeId": ")" + id + R"("}]}})");
        WriteContent("modes/main.prefab.json", R"({"root": {"name": "main", "components": [
            {"type": "MainGameMode", "gameModeId": "main"}]}})");
        WriteContent("currencies.json", R"({"type": "CurrencyDefinitions", "items": [
            {"currencyId": 1, "name": "Coins"}, {"currencyId": 2, "name": "Dream points"}]})");
        // login is the default mode, so main is first entered by the test itself and not while the
        // scene starts.
        WriteContent("scenes/modes.scene.json", R"({"objects": [
            {"name": "Balances", "components": [{"type": "CurrencyManager", "currencyDefinitions": "currencies.json"}]},
            {"name": "GameState", "components": [{"type": "GameStateManager"}]},
            {"name": "Modes", "components": [{"type": "GameModeManager", "defaultGameModeId": "login",
                "gameModePrefabs": ["modes/login.prefab.json", "modes/main.prefab.json", "modes/quest.prefab.json",
                                    "modes/merge.prefab.json"]}]}]})");
        // The prefab is loaded through ReloadContent(), after the files above have been written.
        GetScene().InstantiateRoots(*ReloadContent().Load<Engine::Prefab>("scenes/modes.scene.json"));
        Step(2);
        modes = GetScene().FindFirst<GameModeManager>();
        currencies = GetScene().FindFirst<CurrencyManager>();
    }

    // Both point to components that belong to the scene; the fixture does not own them.
    GameModeManager* modes = nullptr;
    CurrencyManager* currencies = nullptr;
};

// Each case wipes the store, enters the starting mode, changes a balance and goes to main. The
// balance itself is not compared, only whether its key was written, so it doesn't matter that the
// credits of earlier cases may still be in memory.
TEST_F(MainGameModeTest, ComingHomeFromTheStoryOrTheBoardSavesAllGameState)
{
    struct Case {
        const char* from;
        bool isSaved;
    };
    for (const Case c : { Case{ "merge", true }, Case{ "quest", true }, Case{ "login", false } }) {
        // Removes what the case before has saved; otherwise the login case, which expects no key,
        // would find the one written for quest.
        GetStore().DeleteAll();
        modes->SwitchTo(c.from);
        currencies->Credit(1, 7);
        modes->SwitchTo("main");
        // The login case also shows that neither Credit nor entering main writes the balances by
        // itself: the save depends on the mode the player comes from.
        EXPECT_EQ(GetStore().HasKey(CurrencyManager::PrefsKey), c.isSaved) << "from " << c.from;
    }
}

} // namespace

#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "game/character/components/CharacterComponent.h"
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"

namespace {

using Modules::Game::Character::Components::CharacterComponent;
using Modules::Game::WorldMap::Camera::WorldMapCameraMain;
using Modules::Game::WorldMap::Camera::WorldMapCameraQuest;

// The main mode over a small map: both cameras, the player's character and one button on a screen.
class MainModeOnTheMapTest : public Testing::RuntimeFixture {
protected:
    MainModeOnTheMapTest()
    {
        // The pointer positions in the tests are pixels of this 1280 by 720 screen, so its size is
        // set before the scene exists.
        Engine::Screen::SetSize(1280, 720);
        Engine::Input::Install(GetRuntime());
        WriteContent("modes/main.prefab.json", R"({"root": {"name": "main", "components": [
            {"type": "MainGameMode", "gameModeId": "main", "screenId": "main"}]}})");
        WriteContent("modes/merge.prefab.json", R"({"root": {"name": "merge", "components": [
            {"type": "MergeGameMode", "gameModeId": "merge"}]}})");
        // The button is anchored by its lower left corner to the screen's lower left corner and
        // measures 200 by 100. Screen y runs downward, so at one unit per pixel it covers x 0 to
        // 200 and y 620 to 720.
        WriteContent("screens/main.prefab.json", R"({"root": {"name": "MainScreen", "components": [
            {"type": "Canvas"}, {"type": "MainScreen", "screenId": "main"}],
            "children": [{"name": "Button", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                "pivot": [0, 0], "sizeDelta": [200, 100]}, {"type": "Image"}]}]}})");
        // The order of the objects matters: a test takes the quest camera as the third root, index
        // 2. It starts inactive, so the main camera is the live one. The two characters stand at
        // opposite corners, Mira at (-8, -8) and Tobin at (8, 8), to tell apart who answers a tap.
        WriteContent("scenes/map.scene.json", R"({"objects": [
            {"name": "WorldMap", "components": [{"type": "WorldMapComponent"}, {"type": "CustomMapProvider"}],
             "children": [{"name": "Sector", "components": [{"type": "WorldMapSectorComponent"}], "children": [{"name": "Tile",
                 "components": [{"type": "WorldMapTileComponent"}, {"type": "SpriteRenderer", "sprite": "shape:rect?w=8&h=8",
                 "size": [60, 40]}]}]},{"name": "Mira", "position": [-8, -8, 0], "components": [{"type": "NavAgent", "speed": 4},
                 {"type": "CharacterComponent", "characterId": "mira"}]},
                 {"name": "Tobin", "position": [8, 8, 0], "components": [{"type": "NavAgent"},
                 {"type": "CharacterComponent", "characterId": "tobin"}]}]},
            {"name": "MainCamera", "position": [0, 0, -100], "components": [{"type": "Camera"}, {"type": "WorldMapCameraMain"},
                {"type": "WorldMapCameraFreeMoveActivity"}, {"type": "WorldMapCameraFreeZoomActivity"}]},
            {"name": "QuestCamera", "active": false, "position": [0, 0, -100], "components": [{"type": "Camera"},
                {"type": "WorldMapCameraQuest"}, {"type": "WorldMapCameraZoomActivity"}]},
            {"name": "UI", "components": [{"type": "EventSystem"}, {"type": "ScreenManager", "screenPrefabs": ["screens/main.prefab.json"]}]},
            {"name": "GameState", "components": [{"type": "GameStateManager"}]},
            {"name": "Modes", "components": [{"type": "GameModeManager", "defaultGameModeId": "main",
                "gameModePrefabs": ["modes/main.prefab.json", "modes/merge.prefab.json"]}]}]})");
        GetScene().InstantiateRoots(*ReloadContent().Load<Engine::Prefab>("scenes/map.scene.json"));
        Step(2);
        modes = GetScene().FindFirst<GameModeManager>();
        mira = GetScene().FindObjectByName("Mira")->FindComponent<CharacterComponent>();
        mainCamera = GetScene().FindFirst<WorldMapCameraMain>();
    }
    // Input is shared by the whole process, so it is reset here to keep this fixture's runtime and
    // pointer state out of later tests.
    ~MainModeOnTheMapTest() override { Engine::Input::Reset(); }

    // The world point under a screen point, through the main camera.
    glm::vec2 WorldAt(glm::vec2 screen) const
    {
        // Uses the camera as it stands at the moment of the call: the same pixel gives another
        // world point once the view has moved.
        return glm::vec2(mainCamera->GetCamera()->ScreenToWorld({ screen.x, screen.y, 0.0f }));
    }

    GameModeManager* modes = nullptr;
    CharacterComponent* mira = nullptr;
    WorldMapCameraMain* mainCamera = nullptr;
};

// The three gestures build on each other in one scene. The two that must not cause a walk come
// first, while Mira has no path yet, so a path found at the end can only come from the tap.
TEST_F(MainModeOnTheMapTest, ATapOnTheMapWalksThePlayersCharacterThereAndDragsOrButtonsDoNot)
{
    ASSERT_EQ(modes->FindActiveGameMode()->gameModeId, "main");
    ASSERT_TRUE(GetScene().FindObjectByName("MainScreen"));
    // A press on the screen's button: no walk.
    Engine::Input::PointerDown(100.0f, 670.0f);
    // Every pointer event gets a frame of its own, so that press, move and release are handled one
    // after the other.
    Step();
    Engine::Input::PointerUp(100.0f, 670.0f);
    Step();
    EXPECT_FALSE(mira->agent->HasPath());
    // A drag across the map: the camera pans, nobody walks.
    Engine::Input::PointerDown(900.0f, 200.0f);
    Step();
    // Moves the pointer by about 102 pixels, far more than the 3 pixels of the tap below, which is
    // what makes this a drag.
    Engine::Input::PointerMove(800.0f, 220.0f);
    Step();
    Engine::Input::PointerUp(800.0f, 220.0f);
    Step();
    EXPECT_FALSE(mira->agent->HasPath());
    // Gives the view time to come to rest after the drag, as the points below are worked out
    // through the camera before and after the tap.
    StepSeconds(6.0);
    // A tap: Mira (not Tobin) walks to the tapped point.
    const glm::vec2 target = WorldAt({ 1000.0f, 150.0f });
    Engine::Input::PointerDown(1000.0f, 150.0f);
    Step();
    // Released about 3 pixels from where it was pressed, as a real finger would: this still has to
    // count as a tap.
    Engine::Input::PointerUp(1003.0f, 151.0f);
    Step();
    ASSERT_TRUE(mira->agent->HasPath());
    // The walk goes to the point of release, not of the press. The next check keeps the two within
    // 0.1 units of each other, which also shows that the camera has not moved in between.
    EXPECT_LT(glm::distance(mira->agent->GetDestination(), WorldAt({ 1003.0f, 151.0f })), 1e-3f);
    EXPECT_LT(glm::distance(target, WorldAt({ 1003.0f, 151.0f })), 0.1f);
    // The tap lies in the upper right of the screen, on Tobin's side of the map, so Mira is not
    // picked for being nearest.
    EXPECT_FALSE(GetScene().FindObjectByName("Tobin")->FindComponent<CharacterComponent>()->agent->HasPath());
}

TEST_F(MainModeOnTheMapTest, TheBoardHidesTheMapAndTheViewGoesToTheQuestCamera)
{
    // Position and zoom are set to values of the test's own, so the quest camera can match them
    // only by taking them over.
    mainCamera->SetPosition({ 2.5f, -1.0f });
    mainCamera->SetZoom(3.5f);
    modes->SwitchTo("merge");
    // The lookup by name passes over inactive objects, so a null result here means hidden, not
    // destroyed: the same map is found again after the return to main. There is no Step in this
    // test, so the whole change takes place within SwitchTo.
    EXPECT_FALSE(GetScene().FindObjectByName("WorldMap"));
    EXPECT_FALSE(mainCamera->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(GetScene().FindObjectByName("MainScreen"));
    // Taken from the list of roots by index, which works whether the object is active or not.
    const auto* quest = GetScene().GetRoots()[2]->FindComponent<WorldMapCameraQuest>();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->GetPosition(), glm::vec2(2.5f, -1.0f));
    EXPECT_FLOAT_EQ(quest->GetZoom(), 3.5f);
    modes->SwitchTo("main");
    EXPECT_TRUE(GetScene().FindObjectByName("WorldMap"));
    EXPECT_TRUE(mainCamera->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(quest->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(GetScene().FindObjectByName("MainScreen"));
}

} // namespace
