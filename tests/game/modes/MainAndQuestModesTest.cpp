/*
 * Runs the shipped game scene and switches between its main and quest modes, checking which mode
 * ends up active, which camera is live and what gets saved. The saved store decides the path: a
 * new player who asks for the map is sent on to the quest mode, a returning one stays in main. The
 * second test then follows one view from the main camera to the quest camera and back.
 */
#include "support/ReturningPlayer.h"
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using Modules::Framework::GameModes::GameModeManager;
using Modules::Game::WorldMap::Camera::WorldMapCameraMain;
using Modules::Game::WorldMap::Camera::WorldMapCameraQuest;

const std::filesystem::path ContentRoot = std::filesystem::path(LB_SOURCE_DIR) / "content";

// The real game, entered at the map from the title.
class MainAndQuestModesTest : public Testing::RuntimeFixture {
protected:
    // The library is made current before StartGame loads the scene from it.
    MainAndQuestModesTest() : content(ContentRoot)
    {
        Engine::ContentLibrary::SetCurrent(&content);
        Engine::Audio::Initialize(Engine::AudioOptions{ false });
    }
    // The content member is destroyed right after this body runs, so the global pointer to it has
    // to be cleared here.
    ~MainAndQuestModesTest() override
    {
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    void StartGame()
    {
        GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/game.scene.json"));
        Step(2);
        modes = GetScene().FindFirst<GameModeManager>();
        // Goes over the roots themselves to pick up both cameras, of which one can be inactive.
        for (Engine::SceneObject* root : GetScene().GetRoots()) {
            if (auto* camera = root->FindComponent<WorldMapCameraMain>())
                mainCamera = camera;
            if (auto* camera = root->FindComponent<WorldMapCameraQuest>())
                questCamera = camera;
        }
    }

    // Needs an active mode, as the result of the lookup is used without a check.
    std::string ActiveMode() const { return modes->FindActiveGameMode()->gameModeId; }

    Engine::ContentLibrary content;
    GameModeManager* modes = nullptr;
    WorldMapCameraMain* mainCamera = nullptr;
    WorldMapCameraQuest* questCamera = nullptr;
};

TEST_F(MainAndQuestModesTest, ANewPlayerEnteringTheMapGoesStraightIntoTheFirstChapter)
{
    StartGame();
    modes->SwitchTo("main");
    // No Step comes between the switch and this check: the redirection happens within SwitchTo
    // itself.
    EXPECT_EQ(ActiveMode(), "quest");
    EXPECT_FALSE(GetScene().FindObjectByName("MainScreen")) << "the main screen is never shown on this entry";
    EXPECT_TRUE(questCamera->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(mainCamera->GetSceneObject().IsActiveSelf());
    StepSeconds(1);
    EXPECT_TRUE(GetScene().FindFirst<::Framework::UI::Popups::PopupManager>()->IsVisible("chapter_start"));
}

TEST_F(MainAndQuestModesTest, TheCamerasHandTheirViewToEachOtherAndComingHomeSaves)
{
    // Written before the game starts; without it the switch to main would end in quest, as in the
    // test above.
    Testing::SetReturningPlayer(GetStore());
    StartGame();
    modes->SwitchTo("main");
    ASSERT_EQ(ActiveMode(), "main");
    mainCamera->SetPosition({ 3.0f, -2.0f });
    mainCamera->SetZoom(4.0f);
    Step();

    // A quest that is not in the story: the quest mode shows for a frame, then goes home.
    modes->SwitchTo("quest", std::make_shared<Modules::Game::Modes::Quest::QuestGameModeArgs>("no_such_quest"));
    ASSERT_EQ(ActiveMode(), "quest");
    EXPECT_LT(glm::distance(questCamera->GetPosition(), glm::vec2(3.0f, -2.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(questCamera->GetZoom(), 4.0f);
    // A view unlike the first one, so that the main camera can't pass below by just keeping its
    // old position and zoom.
    questCamera->SetPosition({ -6.0f, -4.0f });
    questCamera->SetZoom(3.0f);
    // With the key removed, finding it again after the step proves a new save on the way home.
    GetStore().DeleteKey("worldmapcamera_main");
    Step();

    // Home, with the story camera's last view, and everything saved.
    EXPECT_EQ(ActiveMode(), "main");
    EXPECT_LT(glm::distance(mainCamera->GetPosition(), glm::vec2(-6.0f, -4.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(mainCamera->GetZoom(), 3.0f);
    EXPECT_TRUE(GetScene().FindObjectByName("MainScreen"));
    EXPECT_TRUE(GetStore().HasKey("worldmapcamera_main")) << "coming home from the story saved all game state";
}

} // namespace
