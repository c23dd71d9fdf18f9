#pragma once

#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/Resource.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/TrashCan.h"
#include "support/MergeTestContent.h"

#include "engine/content/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Testing::Merge {

// The item template the test boards use: an item with a hit shape, a sprite and a check mark.
constexpr const char* ItemPrefabPath = "items/Item.prefab.json";
constexpr const char* ItemPrefabText = R"({"root": {"name": "Item", "components": [
    {"type": "Resource", "checkMark": "@mark"}, {"type": "BoxCollider2D", "size": [0.9, 0.9]},
    {"type": "SpriteRenderer"}],
    "children": [{"name": "CheckMark", "id": "mark", "active": false}]}})";

// A board built in code (for tests, the fuzz target and the benchmarks): 60 tiles one world unit
// apart in 10 columns and 6 rows around the origin, slots to the right, the supply bottom right and
// the trash can bottom left. It is built inactive; Show() activates it.
struct MergeBoard {
    static constexpr int Columns = 10;
    static constexpr int Rows = 6;

    Engine::SceneObject* root = nullptr;
    std::vector<Modules::Game::Merge::Tile*> tiles;
    Modules::Game::Merge::TileManager* tileManager = nullptr;
    std::vector<Modules::Game::Merge::MergeQuestSlot*> slots;
    Modules::Game::Merge::MergeQuestManager* questManager = nullptr;
    Modules::Game::Merge::Supply* supply = nullptr;
    Modules::Game::Merge::MergeGameManager* manager = nullptr;
    std::shared_ptr<Modules::Game::Merge::MergeTileMapData> starter;
    std::vector<std::shared_ptr<Modules::Game::Merge::MergeQuestSlotScriptable>> slotInfos;

    static glm::vec3 TilePosition(int index)
    {
        return { -4.5f + static_cast<float>(index % Columns), 2.5f - static_cast<float>(index / Columns), 0.0f };
    }

    static MergeBoard Build(Engine::Scene& scene, std::shared_ptr<const Engine::Prefab> itemPrefab,
                            const MergeClasses& classes, int slotCount = 1)
    {
        using namespace Modules::Game::Merge;
        MergeBoard board;
        Engine::SceneObject& root = scene.CreateObject("Board");
        root.SetActive(false);
        board.root = &root;
        for (int i = 0; i < Columns * Rows; ++i) {
            Engine::SceneObject& tileObject = scene.CreateObject("Tile " + std::to_string(i), &root);
            tileObject.GetTransform().SetPosition(TilePosition(i));
            Tile& tile = tileObject.AddComponent<Tile>();
            tile.index = i;
            tileObject.AddComponent<Engine::BoxCollider2D>();
            board.tiles.push_back(&tile);
        }
        board.tileManager = &root.AddComponent<TileManager>();
        for (Tile* tile : board.tiles)
            board.tileManager->tiles.emplace_back(tile);

        board.questManager = &root.AddComponent<MergeQuestManager>();
        for (int s = 0; s < slotCount; ++s) {
            auto info = std::make_shared<MergeQuestSlotScriptable>();
            info->refillTime = 10.0f;
            info->goals = { { classes.flower, 2, 3, 10 }, { classes.fruit, 1, 1, 20 } };
            if (s > 0)
                info->goals = { { classes.fruit, 2, 2, 15 }, { classes.flower, 3, 1, 25 } };
            Engine::SceneObject& slotObject = scene.CreateObject("Slot " + std::to_string(s), &root);
            slotObject.GetTransform().SetPosition({ 6.0f, 3.0f - 1.5f * static_cast<float>(s), 0.0f });
            MergeQuestSlot& slot = slotObject.AddComponent<MergeQuestSlot>();
            slot.slotInfo = info;
            board.questManager->slots.emplace_back(&slot);
            board.slots.push_back(&slot);
            board.slotInfos.push_back(info);
        }

        Engine::SceneObject& supplyObject = scene.CreateObject("Supply", &root);
        supplyObject.GetTransform().SetPosition({ 6.0f, -3.0f, 0.0f });
        board.supply = &supplyObject.AddComponent<Supply>();
        board.supply->rechargeRate = 30.0f;
        board.supply->maxItemCap = 3;

        Engine::SceneObject& trashObject = scene.CreateObject("Trash", &root);
        trashObject.GetTransform().SetPosition({ -6.0f, -3.0f, 0.0f });
        trashObject.AddComponent<TrashCan>();
        trashObject.AddComponent<Engine::BoxCollider2D>().size = glm::vec2(1.5f);
        trashObject.SetActive(false);

        Engine::SceneObject& holder = scene.CreateObject("Items", &root);
        board.manager = &root.AddComponent<MergeGameManager>();
        board.manager->resourcePrefab = std::move(itemPrefab);
        board.manager->resourceHolder = &holder;
        board.manager->trashCan = &trashObject;
        board.manager->holdTimeBeforeGrabbing = 0.25f;
        board.manager->levelDefinitions =
            std::shared_ptr<const MergeLevelDefinitions>(std::shared_ptr<void>(), &classes.levels);
        board.starter = std::make_shared<MergeTileMapData>();
        board.starter->instantiatedResources.resize(60);
        board.manager->starterTileMapData = board.starter;
        board.manager->SetCatalog(classes.catalog);
        return board;
    }

    // Shows the board and starts it as the merge screen does on its first show.
    void Show()
    {
        root->SetActive(true);
        manager->StartGame(true);
    }

    Modules::Game::Merge::Resource* ItemOn(int index) const
    {
        return tiles[static_cast<size_t>(index)]->GetResourceHeld();
    }

    // The items of the board that are not being destroyed, in hierarchy order.
    std::vector<Modules::Game::Merge::Resource*> LiveItems() const
    {
        std::vector<Modules::Game::Merge::Resource*> live;
        for (auto* item : manager->resourceHolder->FindComponentsInChildren<Modules::Game::Merge::Resource>(true))
            if (!item->IsDestroyRequested())
                live.push_back(item);
        return live;
    }

    // Null when the board keeps its invariants, else what is broken:
    // - no tile is both free and taken (an item lies on it or a move heads into it); once the board
    //   has settled every tile is exactly one of them (in play, a dragged item's origin, or that of
    //   an item flying into the trash can, is neither);
    // - an item lies on at most one tile, and only on its own, and it is alive;
    // - the identity index holds live, non-shadowed items only, each once, and every live
    //   non-shadowed item that is not on its way off the board; once settled, exactly the
    //   non-shadowed items on tiles;
    // - the record has 60 entries.
    const char* FindBrokenInvariant(bool isInPlay = false) const
    {
        using Modules::Game::Merge::Resource;
        static std::string message;
        int shown = 0;
        std::vector<const Resource*> onTiles;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            const Resource* item = ItemOn(i);
            const bool isFree = tileManager->IsFree(i);
            const bool isAwaited = !tiles[static_cast<size_t>(i)]->isActive;
            const int states = (isFree ? 1 : 0) + ((item || isAwaited) ? 1 : 0);
            if (states > 1 || (states == 0 && !isInPlay)) {
                message = "tile " + std::to_string(i) + " is " + (states > 1 ? "free and taken" : "neither free nor taken") +
                          " (held " + (item ? item->GetSceneObject().GetName() : std::string("nothing")) + ", awaited " +
                          std::to_string(isAwaited) + ")";
                return message.c_str();
            }
            if (!item)
                continue;
            if (item->IsDestroyRequested() || item->holderTileIndex != i) {
                message = "tile " + std::to_string(i) + " holds " + item->GetSceneObject().GetName() +
                          (item->IsDestroyRequested() ? ", which is being destroyed" : ", which belongs to another tile");
                return message.c_str();
            }
            if (std::find(onTiles.begin(), onTiles.end(), item) != onTiles.end())
                return "an item lies on two tiles";
            onTiles.push_back(item);
            if (!item->isShadowed && !item->IsLeaving())
                ++shown;
        }
        std::vector<const Resource*> indexed;
        for (const auto& [identity, list] : tileManager->GetResourcesSorted())
            for (const auto& entry : list) {
                const Resource* item = entry.Get();
                if (!item)
                    continue;
                if (item->IsDestroyRequested() || item->isShadowed || !(item->GetResourceData() == identity))
                    return "the identity index holds a dying, shadowed or misfiled item";
                if (std::find(indexed.begin(), indexed.end(), item) != indexed.end())
                    return "the identity index holds an item twice";
                indexed.push_back(item);
            }
        for (const Resource* item : LiveItems())
            if (!item->isShadowed && !item->IsLeaving() && std::find(indexed.begin(), indexed.end(), item) == indexed.end()) {
                message = item->GetSceneObject().GetName() + " on tile " + std::to_string(item->holderTileIndex) +
                          " is missing from the identity index";
                return message.c_str();
            }
        if (!isInPlay && static_cast<int>(indexed.size()) != shown)
            return "the identity index does not hold exactly the non-shadowed items on tiles";
        if (manager->GetRecord().resourceDataObjects.size() != 60)
            return "the record does not have 60 entries";
        return nullptr;
    }

    bool IsIndexed(const Modules::Game::Merge::Resource& item) const
    {
        const auto* list = tileManager->FindResources(item.GetResourceData());
        if (!list)
            return false;
        for (const auto& entry : *list)
            if (entry.Get() == &item)
                return true;
        return false;
    }

    // Null when every tile record says what a restart would need to rebuild the live board, else
    // what is wrong. A tile's record names the item on it, except for an item flying into an order
    // (it left the identity index and the record at the press). An empty tile has the empty record,
    // except while the item that belongs to it is on its way (a merge gliding onto its partner, an
    // item gliding into the trash can, or, when allowsDrag, an item in the player's hand): until then
    // the record keeps it where it was.
    const char* FindRecordMismatch(bool allowsDrag = false) const
    {
        using Modules::Game::Merge::Resource;
        const auto& records = manager->GetRecord().resourceDataObjects;
        std::vector<const Resource*> away(tiles.size(), nullptr);
        for (const Resource* item : LiveItems())
            if (item->holderTileIndex >= 0 &&
                item->holderTileIndex < static_cast<int>(tiles.size()) && ItemOn(item->holderTileIndex) != item &&
                (item->IsGliding() || allowsDrag))
                away[static_cast<size_t>(item->holderTileIndex)] = item;
        static std::string message;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            const auto& record = records[static_cast<size_t>(i)];
            const Resource* item = ItemOn(i);
            const bool isDelivered = item && !item->isShadowed && !IsIndexed(*item);
            const Resource* named = item && !isDelivered ? item : away[static_cast<size_t>(i)];
            const bool matches = named ? record.resourceName == named->resourceClass->name &&
                                             record.level == named->level && record.isShadowed == named->isShadowed
                                       : record.IsEmpty();
            if (matches || (!item && named && record.IsEmpty()))
                continue;
            message = "tile " + std::to_string(i) + " record \"" + record.resourceName + "\" L" +
                      std::to_string(record.level) + " does not match " +
                      (item ? item->GetSceneObject().GetName() : std::string("an empty tile"));
            return message.c_str();
        }
        return nullptr;
    }
};

} // namespace Testing::Merge
