#include "game/ui/screens/main/MainScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenManager.h"

namespace Modules::Game::UI::Screens::Main {

void MainScreen::OnStart() { FindManagers(); }

void MainScreen::FindManagers()
{
    // A control may be pressed in the frame the screen first shows, before its first frame.
    if (!popupManager)
        popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
    if (!screenManager)
        screenManager = GetScene().FindFirst<Framework::UI::Screens::ScreenManager>();
    if (!gameModeManager)
        gameModeManager = GetScene().FindFirst<Framework::GameModes::GameModeManager>();
}

void MainScreen::ShowQuestBook()
{
    FindManagers();
    if (auto* popups = popupManager.Get())
        popups->Show("questbook");
}

void MainScreen::ShowSettings()
{
    FindManagers();
    if (auto* popups = popupManager.Get())
        popups->Show("settings");
}

void MainScreen::ShowFakeGame()
{
    FindManagers();
    if (auto* popups = popupManager.Get())
        popups->Show("fakegame");
}

void MainScreen::ShowMergeScreen()
{
    FindManagers();
    if (auto* screens = screenManager.Get())
        screens->Show("merge");
}

void MainScreen::ShowMergeGame()
{
    FindManagers();
    if (auto* modes = gameModeManager.Get())
        modes->SwitchTo("merge");
}

void MainScreen::Reflect(Engine::TypeBuilder<MainScreen>& type)
{
    type.Method("ShowQuestBook", &MainScreen::ShowQuestBook)
        .Method("ShowSettings", &MainScreen::ShowSettings)
        .Method("ShowFakeGame", &MainScreen::ShowFakeGame)
        .Method("ShowMergeScreen", &MainScreen::ShowMergeScreen)
        .Method("ShowMergeGame", &MainScreen::ShowMergeGame);
}

} // namespace Modules::Game::UI::Screens::Main
