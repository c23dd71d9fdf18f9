/*
 * Turns the main screen's controls into requests to three managers, looked up once in OnCreate.
 * Popups, screens and game modes are each addressed by a fixed name, which must match what the
 * manager knows it by. The screen keeps no state of its own beyond those references.
 */
#include "game/ui/screens/main/MainScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenManager.h"

namespace Modules::Game::UI::Screens::Main {

void MainScreen::OnCreate()
{
    popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
    screenManager = GetScene().FindFirst<Framework::UI::Screens::ScreenManager>();
    gameModeManager = GetScene().FindFirst<Framework::GameModes::GameModeManager>();
}

void MainScreen::ShowQuestBook()
{
    if (auto* popups = popupManager.Get())
        popups->Show("questbook");
}

void MainScreen::ShowSettings()
{
    if (auto* popups = popupManager.Get())
        popups->Show("settings");
}

void MainScreen::ShowFakeGame()
{
    if (auto* popups = popupManager.Get())
        popups->Show("fakegame");
}

// Shows the "merge" screen through the screen manager alone and asks for no change of game mode,
// unlike ShowMergeGame, which uses the same name with the mode manager.
void MainScreen::ShowMergeScreen()
{
    if (auto* screens = screenManager.Get())
        screens->Show("merge");
}

void MainScreen::ShowMergeGame()
{
    if (auto* modes = gameModeManager.Get())
        modes->SwitchTo("merge");
}

// The controls reach these operations by the registered names, so renaming one means changing the
// data that refers to it.
void MainScreen::Reflect(Engine::TypeBuilder<MainScreen>& type)
{
    type.Method("ShowQuestBook", &MainScreen::ShowQuestBook)
        .Method("ShowSettings", &MainScreen::ShowSettings)
        .Method("ShowFakeGame", &MainScreen::ShowFakeGame)
        .Method("ShowMergeScreen", &MainScreen::ShowMergeScreen)
        .Method("ShowMergeGame", &MainScreen::ShowMergeGame);
}

} // namespace Modules::Game::UI::Screens::Main
