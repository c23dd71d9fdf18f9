/*
 * Runs the board from start to shutdown: a stored record or the starter layout becomes items on
 * tiles, and saves go back through the record keeper. StartGame finds the scene parts, loads, then
 * starts the supply, the tutorial and the XP count, and ends with a save. InstantiateResource and
 * RemoveResource keep the tiles, the free tiles, the sorted item lists and the orders in step with
 * each other. The flag loadedOnce separates filling the board from playing on it: it holds back
 * input, repeated loads and the source data of new items. Scene parts may be absent, so they are
 * tested before use.
 */
#include "game/merge/MergeGameManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldRules.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/merge/BoardMessages.h"
#include "game/merge/BoardRecordRestore.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/MergeTutorial.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/popups/MergeLevelUpPopup.h"

#include <algorithm>

namespace Modules::Game::Merge {

// Null until StartGame runs; creating the component does not set it.
MergeGameManager* MergeGameManager::Instance = nullptr;

MergeGameManager::MergeGameManager()
{
    // The presenter is a member and goes with the manager, so capturing this is enough.
    xpPresenter.onLevelReached = [this](int level) { OnLevelReached(level); };
}

// A first lookup; StartGame repeats it to catch parts that were not shown yet.
void MergeGameManager::OnCreate() { FindBoardParts(); }

TileManager* MergeGameManager::GetTileManager() const { return tileManager.Get(); }
MergeQuestManager* MergeGameManager::GetQuestManager() const { return questManager.Get(); }
Supply* MergeGameManager::GetSupply() const { return supplyButton.Get(); }
::Framework::UI::Popups::PopupManager* MergeGameManager::GetPopupManager() const { return popupManager.Get(); }

void MergeGameManager::FindBoardParts()
{
    // Scene lookups see only what is shown: a board started while its screen is hidden (a reset
    // from the map) keeps the parts it found before.
    if (TileManager* tiles = GetScene().FindFirst<TileManager>())
        tileManager = tiles;
    if (MergeQuestManager* quests = GetScene().FindFirst<MergeQuestManager>())
        questManager = quests;
    if (auto* popups = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>())
        popupManager = popups;
    if (Supply* supply = GetScene().FindFirst<Supply>())
        supplyButton = supply;
    if (auto* currencies = GetScene().FindFirst<Framework::Currency::Managers::CurrencyManager>())
        balances = currencies;
    if (auto* gameState = GetScene().FindFirst<Framework::GameState::Managers::GameStateManager>())
        gameStateManager = gameState;
    if (Engine::SceneObject* can = trashCan.Get())
        trashCanAnimator = can->FindComponent<Engine::Animator>();
    // The parts write this board's record; they are handed the board once they are known.
    if (TileManager* tiles = tileManager.Get())
        tiles->AttachBoard(*this);
    // The quests also get the tile manager, which is null if none has been found so far.
    if (MergeQuestManager* quests = questManager.Get())
        quests->AttachBoard(*this, tileManager.Get());
}

void MergeGameManager::SetCatalog(ResourceCatalog catalog)
{
    resourceClasses = std::move(catalog);
    // Keeps StartGame from loading its own catalog over this one. Call it before StartGame, or the
    // items are restored against the other classes.
    isCatalogGiven = true;
}

// The result points at this manager's catalog and level table, so use it at once and do not keep
// it. It also needs FindBoardParts to have run.
BoardLimits MergeGameManager::MakeLimits() const
{
    BoardLimits limits;
    limits.catalog = &resourceClasses;
    limits.levels = levelDefinitions.get();
    // Without a tile manager the count is 0, and the restore then empties every tile.
    limits.tileCount = tileManager ? std::min(tileManager->GetTileCount(), MergeGameState::TileCount) : 0;
    if (const MergeQuestManager* quests = questManager.Get())
        for (const Engine::Ref<MergeQuestSlot>& slot : quests->slots) {
            const MergeQuestSlot* live = slot.Get();
            // A slot that is gone still adds an entry, with one goal, so that index i means the
            // same slot in the goal counts, the record and the quest manager's list.
            limits.slotGoalCounts.push_back(live && live->slotInfo ? live->slotInfo->GetGoalCount() : 1);
        }
    limits.supplyCap = supplyButton ? supplyButton->maxItemCap : 0;
    return limits;
}

// Section: starting, loading and saving.

void MergeGameManager::StartGame(bool isFirstLaunch)
{
    Instance = this;
    FindBoardParts();
    if (!isCatalogGiven)
        resourceClasses = ResourceCatalog::Load(Engine::ContentLibrary::Current());
    // With false the board stays as it is: nothing is loaded, but the supply, tutorial and XP
    // steps below still run.
    if (isFirstLaunch) {
        Load();
        // While Load creates the items loadedOnce is still false, so InstantiateResource skips
        // their source data. It is set here, once every item is in place.
        if (TileManager* tiles = tileManager.Get())
            for (int i = 0; i < tiles->GetTileCount(); ++i)
                if (Tile* tile = tiles->FindTile(i))
                    if (Resource* item = tile->GetResourceHeld())
                        item->SetSourceData();
    }
    // Comes after Load, so that the supply starts with the restored record in place.
    if (Supply* supply = supplyButton.Get())
        supply->Initialize();
    StartTutorial();
    // XP that a cut-short count never showed (or a record whose level lags behind its XP) is
    // counted up now, levels included.
    xpPresenter.ShowAtStart();
    // On a first launch this also stores what the restore corrected, so the same corrections are
    // not needed at the next load.
    Save();
}

void MergeGameManager::StartTutorial()
{
    MergeTutorial* guide = tutorial.Get();
    if (!guide)
        return;
    // The restore leaves a stage of 0, 1 or 2, so after a load the default case stands for 2, the
    // finished tutorial.
    switch (boardRecord.Get().tutorialStage) {
    case 0:
        guide->StartTutorial();
        break;
    case 1:
        guide->Chapter8();
        break;
    default:
        guide->GetSceneObject().SetActive(false);
        break;
    }
}

void MergeGameManager::Load()
{
    Engine::Log::Info(BoardMessages::LoadedOnce(loadedOnce));
    // The call is logged even when it does nothing. ResetProgress clears the flag to allow another
    // load.
    if (loadedOnce)
        return;
    const BoardLimits limits = MakeLimits();
    std::optional<MergeGameState> stored = BoardRecordKeeper::ReadStored();
    Engine::Log::Info(BoardMessages::RecordRead(stored.has_value()));

    // Items left from an earlier board go first, and the tiles start over, so nothing of a move that
    // was under way survives into the loaded board.
    if (TileManager* tiles = tileManager.Get()) {
        for (int i = 0; i < tiles->GetTileCount(); ++i)
            if (Tile* tile = tiles->FindTile(i))
                if (Resource* item = tile->GetResourceHeld())
                    RemoveResource(item, true);
        // Catches items that no tile holds, such as one gliding between tiles. Those removed by
        // the loop above may still be children of the holder until they are destroyed; the check
        // skips them, as a second removal would log an error.
        if (Engine::SceneObject* holder = resourceHolder.Get())
            for (Resource* item : holder->FindComponentsInChildren<Resource>(true))
                if (!item->IsDestroyRequested())
                    RemoveResource(item, true);
        tiles->ResetTiles();
    }

    // Adopted after the removals above, because RemoveResource clears the item's tile record. In
    // the other order it would wipe tiles of the board just loaded.
    boardRecord.Adopt(std::move(stored), starterTileMapData.get(), limits);
    const MergeGameState& record = boardRecord.Get();
    // The XP may lie beyond the given level here; ShowAtStart counts the difference up later.
    xpPresenter.Reset(record.level, record.xp);
    if (MergeQuestManager* quests = questManager.Get())
        for (size_t i = 0; i < quests->slots.size(); ++i)
            if (MergeQuestSlot* slot = quests->slots[i].Get())
                slot->currentSlotLevel = record.slotLevels[i];
    // A separate step after the loop, so that the check meets the restored level of every slot and
    // none from the earlier board.
    if (MergeQuestManager* quests = questManager.Get())
        quests->CheckForUpdate();

    for (size_t i = 0; i < record.resourceDataObjects.size(); ++i) {
        const ResourceDataObject& entry = record.resourceDataObjects[i];
        if (entry.IsEmpty())
            continue;
        const ResourceClass* itemClass = resourceClasses.FindByName(entry.resourceName);
        if (!itemClass)
            continue; // RestoreBoardRecord already emptied it
        // No destination and a start of (0, 0): the item is put straight on its own tile, without
        // a glide.
        Resource* item = InstantiateResource(ResourceData(itemClass, entry.level, true), static_cast<int>(i),
                                             entry.isShadowed, nullptr, glm::vec2(0.0f));
        // Null if the item template is missing or unusable; the tile then stays without an item
        // and loading goes on.
        if (item)
            item->isActive = true;
        Engine::Log::Info(BoardMessages::ItemCreated);
    }
    // Set last, since InstantiateResource reads it to tell loading from play.
    loadedOnce = true;
}

void MergeGameManager::Save()
{
    // Balances that were never read from the store are not written: a board saved before the game
    // state was loaded must not put the default balances over the player's.
    // Nor while a quest runs: saves of all game state are held back then, and the balances hold the
    // quest's price, which must not be stored without the quest's completion.
    const bool areSavesHeld = gameStateManager && gameStateManager->AreSavesHeld();
    Framework::Currency::Managers::CurrencyManager* currencies = balances.Get();
    const bool isStoringBalances = currencies && currencies->IsLoaded() && !areSavesHeld;
    // The XP target is stored, not the count shown, so XP still being counted up is kept. A null
    // manager saves the board without the balances.
    boardRecord.Save(xpPresenter.GetTarget(), isStoringBalances ? currencies : nullptr);
}

void MergeGameManager::CreditReward(int currencyId, int amount)
{
    // Without a currency manager the reward is dropped silently.
    if (Framework::Currency::Managers::CurrencyManager* currencies = balances.Get())
        currencies->Credit(currencyId, amount);
}

void MergeGameManager::ResumeAfterHidden()
{
    if (TileManager* tiles = tileManager.Get())
        for (int i = 0; i < tiles->GetTileCount(); ++i)
            if (Tile* tile = tiles->FindTile(i))
                if (Resource* item = tile->GetResourceHeld())
                    if (item->IsSource() && !item->IsProducing())
                        item->StartProduction();
    if (MergeQuestManager* quests = questManager.Get())
        for (const Engine::Ref<MergeQuestSlot>& slot : quests->slots)
            if (MergeQuestSlot* live = slot.Get())
                live->Resume();
}

// Section: items.

Resource* MergeGameManager::InstantiateResource(const ResourceData& resourceData, int tileIndex, bool isShadowed,
                                                Tile* destinationTile, glm::vec2 startingPos)
{
    // Refused before anything is created, so a null result from here leaves the scene as it was.
    // Callers have to expect null.
    if (!resourcePrefab || !resourceData.resourceClass || !resourceData.resourceClass->HasLevel(resourceData.level))
        return nullptr;
    Engine::SceneObject& object = GetScene().Instantiate(*resourcePrefab, resourceHolder.Get());
    Resource* resource = object.FindComponent<Resource>();
    if (!resource) {
        Engine::Log::Error(BoardMessages::TemplateWithoutItem);
        GetScene().Destroy(object);
        return nullptr;
    }
    // Attached first, so that the item has its board by the time it is activated and given its
    // data.
    resource->AttachBoard(*this);
    object.SetActive(true);
    resource->SetData(resourceData);
    resource->holderTileIndex = tileIndex;
    // Shadowed items stay out of the sorted lists, and adding one triggers no check of the orders.
    if (isShadowed) {
        resource->SetShadowed();
    } else if (tileManager) {
        tileManager->GetOrAddResources(resource->GetResourceData()).emplace_back(resource);
        if (questManager)
            questManager->CheckForUpdate();
    }
    // Compares the squared length, so a start within 0.00001 of the origin counts as none: (0.001,
    // 0) gives 0.000001 and is a start. An item therefore cannot be told to start at the origin
    // itself.
    const bool hasStart = glm::dot(startingPos, startingPos) >= 1e-10f;
    Tile* ownTile = tileManager ? tileManager->FindTile(tileIndex) : nullptr;
    if (!hasStart) {
        // With neither a start nor a tile of its own, the item appears at the origin.
        const glm::vec3 tilePosition = ownTile ? ownTile->GetTransform().GetPosition() : glm::vec3(0.0f);
        object.GetTransform().SetPosition(glm::vec3(tilePosition.x, tilePosition.y, 0.0f));
    } else {
        object.GetTransform().SetPosition(glm::vec3(startingPos, 0.0f));
    }
    // With a destination the item's own tile serves at most as its starting position; it is not
    // marked as holding the item here.
    if (destinationTile && tileManager) {
        tileManager->MoveResourceToTile(*resource, *destinationTile, !hasStart, {});
    } else if (ownTile) {
        ownTile->SetResourceHeld(resource);
        // A found tile implies a tile manager, so the pointer needs no test of its own.
        tileManager->RemoveFreeTile(tileIndex);
    }
    if (loadedOnce)
        resource->SetSourceData();
    // Raised last, so listeners meet an item that has its data and its place. During Load its
    // source data is still to come.
    onInstantiation.Invoke(resource);
    return resource;
}

void MergeGameManager::RemoveResourceFromSortedList(Resource& resource)
{
    // With no list for this item's data there is nothing to take out, and the orders are not
    // checked from here.
    if (!tileManager || !tileManager->FindResources(resource.GetResourceData()))
        return;
    tileManager->RemoveFromSorted(resource);
    if (questManager)
        questManager->CheckForUpdate();
}

void MergeGameManager::RemoveResource(Resource* resource, bool addToFreeTiles)
{
    // The -1 for a null item serves just the error message.
    RemoveResource(Engine::Ref<Resource>(resource), resource ? resource->holderTileIndex : -1, addToFreeTiles);
}

void MergeGameManager::RemoveResource(const Engine::Ref<Resource>& handle, int lastTileIndex, bool addToFreeTiles)
{
    Resource* resource = handle.Get();
    // Destruction is requested and not immediate, so a handle can still lead to an item already on
    // its way out. A second removal stops here, before it can free a tile or clear a record that
    // now belongs to another item.
    if (!resource || resource->IsDestroyRequested()) {
        Engine::Log::Error(BoardMessages::ItemToRemoveMissing(lastTileIndex));
        return;
    }
    // Taken from the item and not from lastTileIndex, as the item may have moved since the caller
    // noted its tile.
    const int tileIndex = resource->holderTileIndex;
    if (tileManager) {
        // The tile lets go of the item at once, so nothing later in this frame meets a dying item.
        if (Tile* tile = tileManager->FindTile(tileIndex); tile && tile->GetResourceHeld() == resource)
            tile->SetResourceHeld(nullptr);
        // With false the tile is left out of the free tiles, and the caller answers for what
        // becomes of it.
        if (addToFreeTiles)
            tileManager->AddFreeTile(tileIndex);
    }
    // Needs the item's data to find the list, so it comes before the destruction.
    RemoveResourceFromSortedList(*resource);
    // Covers the case in which the call above returned early without checking the orders.
    if (questManager)
        questManager->CheckForUpdate();
    GetScene().Destroy(resource->GetSceneObject());
    // An item from outside the board has index -1 and no tile record. The range also guards the
    // lookup for the log line.
    if (tileIndex >= 0 && tileIndex < MergeGameState::TileCount) {
        if (tileManager)
            tileManager->ClearTileRecord(tileIndex);
        else
            boardRecord.ClearTile(tileIndex);
        Engine::Log::Info(BoardMessages::TileRecord(
            tileIndex, boardRecord.Get().resourceDataObjects[static_cast<size_t>(tileIndex)].resourceName));
    }
}

// Section: XP and level.

void MergeGameManager::OnLevelReached(int level)
{
    // The level's coins are paid the moment it is reached and saved with it; the popup only shows
    // them.
    const MergeLevelDefinitions* table = levelDefinitions.get();
    // Without a level table the reward is 0 coins, while the level is still saved and announced.
    CreditReward(Framework::Currency::Managers::CurrencyManager::Coins, table ? table->GetCoinRewardForLevel(level) : 0);
    Save();
    Engine::Audio::PlayOneShot("levelup");
    onLevelUp.Invoke(level);
    if (::Framework::UI::Popups::PopupManager* popups = popupManager.Get())
        popups->Show("mergeLevelUp", std::make_shared<::Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopupArgs>(level));
}

// Section: input.

void MergeGameManager::OnUpdate()
{
    // Until Load has finished there may be no items to act on, so the pointer does nothing.
    if (!loadedOnce || !tileManager)
        return;
    input.Update();
}

// Section: the trash can.

void MergeGameManager::ShowTrashCan()
{
    if (Engine::SceneObject* can = trashCan.Get())
        can->SetActive(true);
}

void MergeGameManager::HideTrashCan()
{
    if (Engine::SceneObject* can = trashCan.Get())
        can->SetActive(false);
}

void MergeGameManager::TrashResource(Resource& resource)
{
    Engine::SceneObject* can = trashCan.Get();
    // Without a can the item glides to where it already is: the distance is 0, and it is still
    // removed by the same callback.
    const glm::vec3 destination = can ? can->GetTransform().GetPosition() : resource.GetTransform().GetPosition();
    const glm::vec3 from = resource.GetTransform().GetPosition();
    const float distance = glm::length(glm::vec2(destination - from));
    Engine::Ref<Resource> handle(&resource);
    // Noted now so that the error message can name the tile if the item is gone when the glide
    // ends.
    const int tileIndex = resource.holderTileIndex;
    resource.MarkLeaving();
    // The can snaps its lid on what it is given.
    if (Engine::Animator* animator = trashCanAnimator.Get())
        animator->SetTrigger("Activate");
    // The item's own routine runs the glide: the board may be gone when it arrives.
    Engine::Ref<MergeGameManager> self(this);
    // Duration is distance over speed: 3 units at 2 per second take 1.5 seconds. The floor of 0.01
    // prevents a division by zero.
    resource.GlideTo(
        glm::vec3(destination.x, destination.y, 0.0f), distance / std::max(trashGlideSpeed, 0.01f),
        [self, handle, tileIndex] {
            MergeGameManager* board = self.Get();
            if (!board)
                return;
            // If the item was removed meanwhile, this logs an error and changes nothing; the can
            // is hidden and the board saved all the same.
            board->RemoveResource(handle, tileIndex, true);
            if (Engine::Animator* animator = board->trashCanAnimator.Get())
                animator->SetBool("HoveredOver", false);
            board->HideTrashCan();
            board->Save();
        },
        true);
}

// Section: leaving and the app's life.

void MergeGameManager::ReturnToHome()
{
    if (!BoardSpace::CanBeClicked())
        return;
    // Saved before the switch, while the board is still the active mode.
    Save();
    if (auto* modes = GetScene().FindFirst<Framework::GameModes::GameModeManager>())
        modes->SwitchTo("main");
}

void MergeGameManager::ResetProgress()
{
    // The XP bar stops first: a count still running from before the reset would write the old XP
    // into the new board.
    xpPresenter.Stop();
    // A reset starts the board anew from the starter layout: the stored board goes too, or the
    // reset would only reload it.
    boardRecord.Discard();
    // Load would return at once with the flag set. Clearing it also makes InstantiateResource
    // leave the source data to StartGame again, as on a first launch.
    loadedOnce = false;
    StartGame(true);
}

void MergeGameManager::ResetButton()
{
    if (!BoardSpace::CanBeClicked())
        return;
    // StartGame ends with a save, so the new board is written before the app is asked to quit.
    ResetProgress();
    Quit();
}

void MergeGameManager::Quit()
{
    if (Engine::Runtime* runtime = Engine::Runtime::FindCurrent())
        runtime->Quit();
}

void MergeGameManager::OnDisable()
{
    // Hiding the board mid-drag puts the item back on its tile instead of leaving it in the air.
    xpPresenter.OnRoutinesStopped();
    input.Cancel();
}

void MergeGameManager::OnDestroy()
{
    // A board destroyed before it was loaded writes nothing from here, as it has not yet taken
    // over the stored record.
    if (loadedOnce)
        Save();
    onInstantiation.RemoveAllListeners();
    onLevelUp.RemoveAllListeners();
    onXpBarChanged.RemoveAllListeners();
    // Another board may have started since and taken the place; its pointer must stay.
    if (Instance == this)
        Instance = nullptr;
}

// The flag is ignored, so the board is saved on pausing and on resuming alike.
void MergeGameManager::OnAppPause(bool) { Save(); }

void MergeGameManager::OnAppQuit() { Save(); }

void MergeGameManager::Reflect(Engine::TypeBuilder<MergeGameManager>& type)
{
    // The strings are the names that authored content refers to, so renaming one breaks its link
    // to existing content. The hold time may be 0, while the time step and the glide speed must be
    // above 0.
    type.Field("levelDefinitions", &MergeGameManager::levelDefinitions)
        .Field("starterTileMapData", &MergeGameManager::starterTileMapData)
        .Field("resourcePrefab", &MergeGameManager::resourcePrefab)
        .Field("resourceHolder", &MergeGameManager::resourceHolder)
        .Field("trashCan", &MergeGameManager::trashCan)
        .Field("holdTimeBeforeGrabbing", &MergeGameManager::holdTimeBeforeGrabbing,
               Engine::Rules::NonNegative<float>("a hold time of 0 seconds or more"))
        .Field("collectableTimeStep", &MergeGameManager::collectableTimeStep,
               Engine::Rules::Positive<float>("a time above 0 seconds"))
        .Field("trashGlideSpeed", &MergeGameManager::trashGlideSpeed, Engine::Rules::Positive<float>("a speed above 0"))
        .Field("levelText", &MergeGameManager::levelText)
        .Field("xpText", &MergeGameManager::xpText)
        .Field("xpBar", &MergeGameManager::xpBar)
        .Field("tutorial", &MergeGameManager::tutorial)
        .Method("ReturnToHome", &MergeGameManager::ReturnToHome)
        .Method("ResetProgress", &MergeGameManager::ResetProgress)
        .Method("ResetButton", &MergeGameManager::ResetButton)
        .Method("Quit", &MergeGameManager::Quit);
}

} // namespace Modules::Game::Merge
