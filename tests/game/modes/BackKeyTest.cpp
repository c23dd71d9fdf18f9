#include "support/ReturningPlayer.h"
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/quit/QuitConfirmPopup.h"
#include "game/merge/MergeGameCamera.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeTutorial.h"
#include "game/merge/Resource.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Modules::Framework::GameModes::GameModeManager;

// The back key over the whole game as it ships.
class BackKeyTest : public Testing::RuntimeFixture {
protected:
    BackKeyTest() : gameContent(std::filesystem::path(LB_SOURCE_DIR) / "content")
    {
        Engine::ContentLibrary::SetCurrent(&gameContent);
        Engine::Input::Install(GetRuntime());
    }
    ~BackKeyTest() override
    {
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    // A player who has answered the consent, unless the test is about the consent itself.
    void StartGame(bool hasConsented = true)
    {
        if (hasConsented) {
            GetStore().SetInt("legal.tos", 1);
            GetStore().SetInt("legal.privacy", 1);
        }
        Testing::SetReturningPlayer(GetStore());
        GetScene().InstantiateRoots(*gameContent.Load<Engine::Prefab>("scenes/game.scene.json"));
        Step(2);
        modes = GetScene().FindFirst<GameModeManager>();
        popups = GetScene().FindFirst<Framework::UI::Popups::PopupManager>();
        ASSERT_TRUE(modes && popups);
    }

    void PressEscape()
    {
        Engine::Input::KeyDown(Engine::Key::Escape);
        Step();
        Engine::Input::KeyUp(Engine::Key::Escape);
        StepSeconds(1.0); // slides in or out
    }

    std::string ActiveMode() const
    {
        const auto* mode = modes->FindActiveGameMode();
        return mode ? mode->gameModeId : "";
    }

    Engine::ContentLibrary gameContent;
    GameModeManager* modes = nullptr;
    Framework::UI::Popups::PopupManager* popups = nullptr;
};

TEST_F(BackKeyTest, TheConsentIsNotDismissedAndThePlayerIsAskedBeforeQuitting)
{
    StartGame(false);
    ASSERT_EQ(ActiveMode(), "legal");
    StepSeconds(1.0);
    ASSERT_TRUE(popups->IsVisible("legal"));
    PressEscape();
    EXPECT_TRUE(popups->IsVisible("legal")) << "the terms must be answered";
    EXPECT_TRUE(popups->IsVisible("quit_confirm"));
    PressEscape();
    EXPECT_FALSE(popups->IsVisible("quit_confirm")) << "back again means stay";
    EXPECT_TRUE(popups->IsVisible("legal"));
    EXPECT_FALSE(GetRuntime().IsQuitRequested());
}

TEST_F(BackKeyTest, AtHomeTheTopPopupClosesFirstThenThePlayerIsAskedAndCanQuit)
{
    StartGame();
    modes->SwitchTo("main");
    Step(2);
    popups->Show("settings");
    StepSeconds(1.0);
    PressEscape();
    EXPECT_FALSE(popups->IsVisible("settings"));
    EXPECT_FALSE(popups->IsVisible("quit_confirm")) << "one press, one step back";
    EXPECT_EQ(ActiveMode(), "main");

    PressEscape();
    ASSERT_TRUE(popups->IsVisible("quit_confirm"));
    auto* ask = dynamic_cast<Framework::UI::Popups::Quit::QuitConfirmPopup*>(popups->Find("quit_confirm"));
    ASSERT_NE(ask, nullptr);
    ask->Quit();
    EXPECT_TRUE(GetRuntime().IsQuitRequested());
}

TEST_F(BackKeyTest, OnTheBoardAPopupCollectsThenBackGoesHomeAndSavesTheBoard)
{
    StartGame();
    modes->SwitchTo("merge");
    StepSeconds(2.5);
    // A board past its guided first visit (the visit's own test follows).
    if (auto* tutorial = GetScene().FindFirst<Modules::Game::Merge::MergeTutorial>()) {
        tutorial->FinalChapter();
        StepSeconds(1.0);
    }
    auto* board = GetScene().FindFirst<Modules::Game::Merge::MergeGameManager>();
    ASSERT_NE(board, nullptr);
    board->AddXP(10);
    StepSeconds(1.5);
    ASSERT_TRUE(popups->IsVisible("mergeLevelUp"));
    PressEscape();
    EXPECT_FALSE(popups->IsVisible("mergeLevelUp"));
    EXPECT_EQ(ActiveMode(), "merge");

    GetStore().DeleteKey("merge_game_state");
    PressEscape();
    EXPECT_EQ(ActiveMode(), "main");
    EXPECT_TRUE(GetStore().HasKey("merge_game_state")) << "the board was saved on the way home";
    EXPECT_FALSE(popups->IsVisible("quit_confirm"));
}

// In the middle of a guided step, going home would start the visit over next time: the back key
// asks whether to quit instead, and staying leaves the step as it was.
TEST_F(BackKeyTest, DuringTheGuidedFirstVisitBackAsksToQuitAndTheVisitGoesOn)
{
    StartGame();
    modes->SwitchTo("merge");
    StepSeconds(4.0);
    auto* tutorial = GetScene().FindFirst<Modules::Game::Merge::MergeTutorial>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsGuiding());
    const int chapter = tutorial->GetChapter();
    PressEscape();
    EXPECT_EQ(ActiveMode(), "merge");
    EXPECT_TRUE(popups->IsVisible("quit_confirm"));
    PressEscape();
    EXPECT_FALSE(popups->IsVisible("quit_confirm")) << "back again means stay";
    EXPECT_EQ(ActiveMode(), "merge");
    EXPECT_EQ(tutorial->GetChapter(), chapter);
    EXPECT_TRUE(tutorial->IsGuiding());
    EXPECT_FALSE(GetRuntime().IsQuitRequested());
}

TEST_F(BackKeyTest, BackDuringTheLoadingScreenNeverShowsTheBoard)
{
    StartGame();
    modes->SwitchTo("main");
    Step(2);
    modes->SwitchTo("merge");
    StepSeconds(0.5);
    PressEscape();
    EXPECT_EQ(ActiveMode(), "main");
    StepSeconds(3.0);
    EXPECT_EQ(GetScene().FindFirst<Modules::Game::Merge::MergeGameManager>(), nullptr);
}

// The wheel turns the map's zoom; on the board it changes nothing, and a drag with the wheel turning
// during it merges as one without.
TEST_F(BackKeyTest, TheBoardWorksWithTheWheelTurningOrStill)
{
    StartGame();
    modes->SwitchTo("main");
    Step(2);
    modes->SwitchTo("merge");
    StepSeconds(2.5);
    // The guided first visit has tests of its own; this board is played freely.
    if (auto* tutorial = GetScene().FindFirst<Modules::Game::Merge::MergeTutorial>()) {
        tutorial->FinalChapter();
        StepSeconds(1.0);
    }
    auto* board = GetScene().FindFirst<Modules::Game::Merge::MergeGameManager>();
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<Engine::Camera*, float>> cameras;
    // Every camera, live or not: none may zoom while the board is shown.
    for (Engine::SceneObject* root : GetScene().GetRoots())
        for (Engine::Camera* camera : root->FindComponentsInChildren<Engine::Camera>(true))
            cameras.push_back({ camera, camera->GetOrthographicSize() });
    ASSERT_NE(Engine::Camera::FindMain()->GetSceneObject().FindComponent<Modules::Game::Merge::MergeGameCamera>(), nullptr)
        << "the board's camera is the one the pointer goes through";
    auto* tiles = board->GetTileManager();
    const auto screenPointOf = [&](int tile) {
        return glm::vec2(Engine::Camera::FindMain()->WorldToScreen(tiles->FindTile(tile)->GetTransform().GetPosition()));
    };
    struct Case {
        int from, to;
        float wheel;
    };
    // The starter board holds two pairs of sprouts: 24 and 25, 34 and 35.
    for (const Case c : { Case{ 24, 25, 0.0f }, Case{ 34, 35, 2.0f } }) {
        const glm::vec2 from = screenPointOf(c.from);
        const glm::vec2 to = screenPointOf(c.to);
        Engine::Input::PointerDown(from.x, from.y);
        Step();
        for (int step = 1; step <= 20; ++step) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(step) / 20.0f);
            Engine::Input::PointerMove(at.x, at.y);
            if (c.wheel != 0.0f)
                Engine::Input::Wheel(step % 2 == 0 ? c.wheel : -c.wheel);
            Step();
        }
        Engine::Input::PointerUp(to.x, to.y);
        StepSeconds(1.0);
        EXPECT_EQ(tiles->FindTile(c.from)->GetResourceHeld(), nullptr) << "wheel " << c.wheel;
        const auto* merged = tiles->FindTile(c.to)->GetResourceHeld();
        ASSERT_NE(merged, nullptr) << "wheel " << c.wheel;
        EXPECT_EQ(merged->level, 2) << "wheel " << c.wheel;
        for (const auto& [camera, size] : cameras)
            EXPECT_EQ(camera->GetOrthographicSize(), size) << "wheel " << c.wheel;
    }
}

// The developer option opens the board straight from the title, with the map's camera still live:
// the board's camera still leads, so a press lands where the player sees the board.
TEST_F(BackKeyTest, TheBoardsCameraLeadsWhenTheBoardOpensStraightFromTheTitle)
{
    StartGame();
    modes->SwitchTo("merge");
    StepSeconds(2.5);
    ASSERT_NE(Engine::Camera::FindMain(), nullptr);
    EXPECT_NE(Engine::Camera::FindMain()->GetSceneObject().FindComponent<Modules::Game::Merge::MergeGameCamera>(), nullptr);
}

} // namespace
