#pragma once

#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeTutorial.h"
#include "game/merge/screens/MergeScreen.h"

#include <filesystem>

namespace Testing::Merge {

// The board as it ships: the game's own content and its merge board scene, opened at a screen size
// on the virtual clock (the loading screen passes in the first 2.5 seconds).
class GameBoardFixture : public RuntimeFixture {
protected:
    GameBoardFixture() : gameContent(std::filesystem::path(LB_SOURCE_DIR) / "content")
    {
        Engine::ContentLibrary::SetCurrent(&gameContent);
        Engine::Input::Install(GetRuntime());
    }
    ~GameBoardFixture() override
    {
        Engine::Screen::SetSize(Engine::Screen::DesignWidth, Engine::Screen::DesignHeight);
        Engine::Screen::SetSafeAreaInsets(glm::vec4(0.0f));
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    Modules::Game::UI::Screens::Merge::MergeScreen& OpenBoard(int width = Engine::Screen::DesignWidth,
                                                              int height = Engine::Screen::DesignHeight)
    {
        Engine::Screen::SetSize(width, height);
        GetScene().InstantiateRoots(*gameContent.Load<Engine::Prefab>("scenes/merge_board.scene.json"));
        StepSeconds(2.5);
        auto* screen = GetScene().FindFirst<Modules::Game::UI::Screens::Merge::MergeScreen>();
        EXPECT_NE(screen, nullptr);
        manager = GetScene().FindFirst<Modules::Game::Merge::MergeGameManager>();
        EXPECT_NE(manager, nullptr);
        return *screen;
    }

    // Ends the guided first visit the way its last chapter does, for tests of the board itself: every
    // item is switched on again and the overlay is gone.
    void FinishTutorial()
    {
        if (auto* tutorial = GetScene().FindFirst<Modules::Game::Merge::MergeTutorial>())
            tutorial->FinalChapter();
        StepSeconds(1.0);
        EXPECT_EQ(GetScene().FindFirst<Modules::Game::Merge::MergeTutorial>(), nullptr);
    }

    // A press and release at a screen point, one frame each.
    void TapAt(glm::vec2 point)
    {
        Engine::Input::PointerDown(point.x, point.y);
        Step();
        Engine::Input::PointerUp(point.x, point.y);
        Step();
    }

    Engine::ContentLibrary gameContent;
    Modules::Game::Merge::MergeGameManager* manager = nullptr;
};

} // namespace Testing::Merge
