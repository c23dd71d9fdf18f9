/*
 * Holds the village map's mode together: Init looks up the managers, map, cameras and player
 * character that the other methods then use. Activate either shows the map with its main camera
 * and screen, or passes a new player straight on to "quest". While the mode runs, OnUpdate follows
 * the pointer from press to release and turns a short press into a walking destination. Deactivate
 * hides the screen and copies the view to the story's camera. The save on return runs on a
 * separate path, through the mode-change subscription made in Init.
 */
#include "game/modes/main/MainGameMode.h"

#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/character/components/CharacterComponent.h"
#include "game/modes/ModeSceneHelpers.h"
#include "game/modes/quest/QuestGameModeStartFirstChapterArgs.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"
#include "game/world_map/components/WorldMapComponent.h"

namespace Modules::Game::Modes::Main {

using Framework::GameModes::Events::GameModeChangeEvent;

void MainGameMode::Init()
{
    GameModeBehaviour::Init();
    Engine::Scene& scene = GetScene();
    gameStateManager = scene.FindFirst<Framework::GameState::Managers::GameStateManager>();
    screenManager = scene.FindFirst<Framework::UI::Screens::ScreenManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    popupManager = scene.FindFirst<::Framework::UI::Popups::PopupManager>();
    worldMap = FindIncludingInactive<WorldMap::Components::WorldMapComponent>(scene);
    worldMapCameraMain = FindIncludingInactive<WorldMap::Camera::WorldMapCameraMain>(scene);
    worldMapCameraQuest = FindIncludingInactive<WorldMap::Camera::WorldMapCameraQuest>(scene);
    characterComponent = nullptr;
    // The first character found is kept as a fallback and replaced as soon as the wanted id turns
    // up. With ids "a", "mira", "b" and playerCharacterId "mira", the first pass stores "a", the
    // second stores "mira" and ends the loop. An empty scene leaves the reference null, which the
    // tap code checks.
    for (Character::Components::CharacterComponent* character : scene.FindAll<Character::Components::CharacterComponent>()) {
        if (!characterComponent)
            characterComponent = character;
        if (character->characterId == playerCharacterId) {
            characterComponent = character;
            break;
        }
    }
    // The modes are built from templates at run time, so the mode change reaches this mode by a
    // subscription rather than an authored listener.
    gameModeManager = scene.FindFirst<Framework::GameModes::GameModeManager>();
    // If Init runs again, the connection already made is kept instead of a second one being added.
    if (Framework::GameModes::GameModeManager* modes = gameModeManager.Get(); modes && !changeSubscription.IsConnected()) {
        // The callback holds a Ref, not a bare this pointer, and checks it at each call, so a
        // change that arrives when the Ref yields no mode does nothing.
        Engine::Ref<MainGameMode> self(this);
        changeSubscription = modes->onChange.Subscribe([self](const GameModeChangeEvent& change) {
            if (MainGameMode* mode = self.Get())
                mode->OnGameModeChange(change);
        });
    }
}

void MainGameMode::Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args)
{
    GameModeBehaviour::Activate(std::move(args));
    SetObjectActive(worldMap.Get(), true);
    SetObjectActive(worldMapCameraMain.Get(), true);
    // Forgets a press left over from an earlier stay in this mode, so that its release cannot send
    // the character off now.
    isTapPending = false;
    const QuestSystem::Managers::QuestManager* quests = questManager.Get();
    // Without a quest manager this counts as a normal entry and the main screen is shown.
    if (quests && !quests->IsFirstChapterUnlocked()) {
        // A new player: the story begins at once, and the main screen is not shown on this entry.
        if (auto* modes = gameModeManager.Get()) {
            // The return matters: going on would switch the quest camera off and show the main
            // screen after the change to "quest" was asked for.
            modes->SwitchTo("quest", std::make_shared<Quest::QuestGameModeStartFirstChapterArgs>());
            return;
        }
    }
    SetObjectActive(worldMapCameraQuest.Get(), false);
    SetObjectActive(worldMapCameraMain.Get(), true);
    if (auto* screens = screenManager.Get())
        screens->Show(screenId);
}

void MainGameMode::Deactivate()
{
    GameModeBehaviour::Deactivate();
    SetObjectActive(worldMapCameraMain.Get(), false);
    // The story's camera starts where the player was looking.
    auto* main = worldMapCameraMain.Get();
    auto* quest = worldMapCameraQuest.Get();
    // QuestGameMode::Deactivate copies the same two values the other way, so the view stays
    // continuous in both directions. With either camera absent nothing is copied.
    if (main && quest) {
        quest->SetPosition(main->GetPosition());
        quest->SetZoom(main->GetZoom());
    }
    if (auto* screens = screenManager.Get())
        screens->Hide(screenId);
}

void MainGameMode::OnGameModeChange(const GameModeChangeEvent& change)
{
    // Both ends of the change count: "quest" to "main" saves, while "login" to "main" and "main"
    // to "quest" do not.
    const bool isReturn = change.gameModeIdPrevious == "quest" || change.gameModeIdPrevious == "merge";
    if (!isReturn || change.gameModeIdCurrent != gameModeId)
        return;
    if (Framework::GameState::Managers::GameStateManager* gameState = gameStateManager.Get())
        gameState->Save();
}

void MainGameMode::OnUpdate() { UpdateTapToWalk(); }

void MainGameMode::UpdateTapToWalk()
{
    // A tap, not every press: a press on a control, the first press of a pan, a pinch or a press
    // while a popup is open does not send the character off.
    using Engine::Input;
    // A second finger cancels the whole gesture. Lifting it again does not revive the tap, since
    // only a new press can set isTapPending.
    if (Input::GetTouchCount() > 1) {
        isTapPending = false;
        return;
    }
    const glm::vec2 pointer = Input::GetPointerPosition();
    if (Input::WasPointerPressedThisFrame()) {
        const auto* popups = popupManager.Get();
        isTapPending = !Engine::EventSystem::IsPointerOverUI() && !(popups && popups->IsAnyPopupVisible());
        tapStart = pointer;
        return;
    }
    // Straying too far cancels for good, even if the pointer comes back. With a tapSlop of 12, a
    // move of 9 right and 9 down is about 12.7 pixels and cancels; exactly 12 still counts as a
    // tap.
    if (isTapPending && Input::IsPointerDown() && glm::distance(pointer, tapStart) > tapSlop)
        isTapPending = false;
    if (!Input::WasPointerReleasedThisFrame() || !isTapPending)
        return;
    // Cleared before the checks below, so this release is used up whether or not the character can
    // walk.
    isTapPending = false;
    auto* main = worldMapCameraMain.Get();
    Engine::Camera* camera = main ? main->GetCamera() : nullptr;
    Character::Components::CharacterComponent* character = characterComponent.Get();
    // The distance is measured again because the pointer may no longer count as down on the
    // release frame, and the check above would then miss its last movement.
    if (!camera || !character || glm::distance(pointer, tapStart) > tapSlop)
        return;
    const glm::vec3 world = camera->ScreenToWorld({ pointer.x, pointer.y, 0.0f });
    if (Engine::NavAgent* agent = character->agent.Get())
        agent->SetDestination(glm::vec2(world));
}

void MainGameMode::Reflect(Engine::TypeBuilder<MainGameMode>& type)
{
    // Lists the authored settings. The references are left out because Init finds them in the
    // scene.
    type.Field("screenId", &MainGameMode::screenId)
        .Field("playerCharacterId", &MainGameMode::playerCharacterId)
        .Field("tapSlop", &MainGameMode::tapSlop);
}

} // namespace Modules::Game::Modes::Main
