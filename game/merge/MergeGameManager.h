#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/merge/BoardInputController.h"
#include "game/merge/BoardRecordKeeper.h"
#include "game/merge/MergeGameState.h"
#include "game/merge/ResourceCatalog.h"
#include "game/merge/ResourceData.h"
#include "game/merge/XpBarPresenter.h"
#include "game/merge/XpProgress.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Animator;
class Image;
class Label;
class Prefab;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::GameState::Managers {
class GameStateManager;
}
namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}
namespace Framework::UI::Popups {
class PopupManager;
}

namespace Modules::Game::Merge {

class MergeLevelDefinitions;
struct BoardLimits;
class MergeQuestManager;
class MergeTileMapData;
class MergeTutorial;
class Resource;
class Supply;
class Tile;
class TileManager;
struct MergeQuest;

// The merge board: starts it from the stored record or the starter layout, creates and removes
// items, trashes items, and answers the board's authored controls (home, reset, quit). It is the one
// access point to the board (Instance) and owns the pieces that do the rest:
// - the record keeper (BoardRecordKeeper), the only owner of the board record and its saves;
// - the input controller (BoardInputController), which turns the pointer into presses, pick-ups,
//   drags and drops, with an explicit gesture state;
// - the XP bar presenter (XpBarPresenter), which counts the bar and the merge level up.
class MergeGameManager : public Engine::Component {
public:
    MergeGameManager();

    // Section: authored.
    std::shared_ptr<const MergeLevelDefinitions> levelDefinitions;
    std::shared_ptr<const MergeTileMapData> starterTileMapData;
    std::shared_ptr<const Engine::Prefab> resourcePrefab;
    Engine::Ref<Engine::SceneObject> resourceHolder;
    Engine::Ref<Engine::SceneObject> trashCan;
    float holdTimeBeforeGrabbing = 0.25f;
    float collectableTimeStep = 2.0f;
    float trashGlideSpeed = 2.0f;         // world units per second of an item gliding into the trash can
    Engine::Ref<Engine::Label> levelText; // the merge level
    Engine::Ref<Engine::Label> xpText;    // XP within the level ("5/20")
    Engine::Ref<Engine::Image> xpBar;     // filled 0 to 1 across the level
    Engine::Ref<MergeTutorial> tutorial;  // the guided first visits; gone once finished

    // Raised for every item created on the board (the merge tutorial listens).
    Engine::Event<Resource*> onInstantiation;
    // Raised when the XP bar reaches a new merge level, after its coins were credited and saved.
    Engine::Event<int> onLevelUp;
    // Raised whenever the XP bar or level text change.
    Engine::Event<> onXpBarChanged;

    static MergeGameManager* Instance;

    // Section: the board's life.
    void StartGame(bool isFirstLaunch);
    void Load();
    // Writes the board record and the balances in one store transaction, so a reward credited for
    // what the board just spent is stored together with the spend or not at all.
    void Save();
    bool IsLoaded() const { return loadedOnce; }
    // The board record, read-only; it is changed through its keeper's narrow operations.
    const MergeGameState& GetRecord() const { return boardRecord.Get(); }
    BoardRecordKeeper& GetBoardRecord() { return boardRecord; }
    const ResourceCatalog& GetCatalog() const { return resourceClasses; }
    TileManager* GetTileManager() const;
    MergeQuestManager* GetQuestManager() const;
    Supply* GetSupply() const;
    ::Framework::UI::Popups::PopupManager* GetPopupManager() const;

    // Section: items.
    // tileIndex is the item's tile (or -1 for an item from outside the board); with a destination it
    // glides there from startingPos (or from tileIndex's tile when startingPos is (0, 0)).
    Resource* InstantiateResource(const ResourceData& resourceData, int tileIndex, bool isShadowed,
                                  Tile* destinationTile, glm::vec2 startingPos);
    void RemoveResource(Resource* resource, bool addToFreeTiles);
    void RemoveResourceFromSortedList(Resource& resource);
    // Removes an item by the handle it had (the error of a double removal needs its last tile).
    void RemoveResource(const Engine::Ref<Resource>& resource, int lastTileIndex, bool addToFreeTiles);

    // Section: XP and level.
    // The latest XP target; writing starts the bar's animation toward it.
    int GetXP() const { return xpPresenter.GetTarget(); }
    void SetXP(int value) { xpPresenter.SetTarget(value); }
    void AddXP(int gain) { xpPresenter.Add(gain); }
    int GetCurrentLevel() const { return xpPresenter.GetLevel(); }
    // What the bar shows now.
    const XpProgress& GetShownProgress() const { return xpPresenter.GetShownProgress(); }
    int GetShownXP() const { return xpPresenter.GetShownXp(); }
    bool IsXpAnimationRunning() const { return xpPresenter.IsCounting(); }

    // Section: orders and rewards.
    const MergeQuest* lastCompletedQuest = nullptr;
    // Credits a reward to the player's balance. The caller saves the board right after, which
    // stores the balance in the same transaction as the change that earned it.
    void CreditReward(int currencyId, int amount);

    // Section: authored controls.
    void ReturnToHome();
    void ResetProgress();
    void ResetButton();
    void Quit();
    // Each later show of the board (after it was hidden): generators produce again and order slots
    // go on with what they were doing.
    void ResumeAfterHidden();
    // Uses these item classes instead of loading "MergeResources/" (tools and tests).
    void SetCatalog(ResourceCatalog catalog);

    // Section: the interaction, for the screen and tests.
    const BoardInputController& GetInput() const { return input; }
    Resource* GetHeldResource() const { return input.GetHeldResource(); }
    Resource* GetLastClickedResource() const { return input.GetLastClickedResource(); }
    bool IsPressPending() const { return input.GetState() == BoardInputController::State::Pressed; }
    bool IsPickUpGlideRunning() const { return input.GetState() == BoardInputController::State::PickingUp; }
    // Pressed, being picked up, held or just let go: the item belongs to the player's gesture.
    bool IsInPlayersHand(const Resource& resource) const { return input.IsInPlayersHand(resource); }

    // Section: the trash can, shown while an item is in hand.
    void ShowTrashCan();
    void HideTrashCan();
    // The item glides into the can and is removed there; the board is saved.
    void TrashResource(Resource& resource);

    static void Reflect(Engine::TypeBuilder<MergeGameManager>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

private:
    BoardLimits MakeLimits() const;
    void StartTutorial();
    void FindBoardParts();
    void OnLevelReached(int level);

    ResourceCatalog resourceClasses;
    bool isCatalogGiven = false;
    BoardRecordKeeper boardRecord;
    bool loadedOnce = false;
    XpBarPresenter xpPresenter{ *this, { levelDefinitions, levelText, xpText, xpBar }, boardRecord, onXpBarChanged };

    Engine::Ref<TileManager> tileManager;
    Engine::Ref<MergeQuestManager> questManager;
    Engine::Ref<Supply> supplyButton;
    Engine::Ref<Framework::Currency::Managers::CurrencyManager> balances;
    Engine::Ref<Framework::GameState::Managers::GameStateManager> gameStateManager;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;

    BoardInputController input{ *this };
    Engine::Ref<Engine::Animator> trashCanAnimator; // "Activate" when it eats an item; "HoveredOver" is reset then
};

} // namespace Modules::Game::Merge
