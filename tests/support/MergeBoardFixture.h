#pragma once

#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeLevelDefinitions.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/MergeTileMapData.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/TrashCan.h"
#include "support/MergeBoardBuilder.h"
#include "support/MergeTestContent.h"
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace Testing::Merge {

// A small board on the virtual clock: a 1280x720 view through an orthographic camera (10 world
// units high, so one unit is 72 pixels), 60 tiles one unit apart in 10 columns and 6 rows, the
// classes of MergeTestContent.h, one order slot, the supply and the trash can.
class MergeBoardFixture : public RuntimeFixture {
protected:
    MergeBoardFixture()
    {
        Engine::Input::Install(GetRuntime());
        WriteContent(ItemPrefabPath, ItemPrefabText);
        ReloadContent();

        Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = &cameraObject.AddComponent<Engine::Camera>();
        BuildBoard();
    }

    // Throws the board away (as quitting does) and builds it anew over the same store; the next
    // StartBoard loads what was saved.
    void RestartBoard()
    {
        GetScene().Destroy(*boardObject);
        Step();
        tiles.clear();
        BuildBoard();
    }

    void BuildBoard()
    {
        board = MergeBoard::Build(GetScene(), GetContent().Load<Engine::Prefab>(ItemPrefabPath), classes);
        boardObject = board.root;
        tiles = board.tiles;
        tileManager = board.tileManager;
        slot = board.slots.front();
        slotInfo = board.slotInfos.front();
        questManager = board.questManager;
        supply = board.supply;
        manager = board.manager;
        starter = board.starter;
    }

    using SlotInfo = Modules::Game::Merge::MergeQuestSlotScriptable;
    using Resource = Modules::Game::Merge::Resource;
    using Tile = Modules::Game::Merge::Tile;
    using TileManager = Modules::Game::Merge::TileManager;
    using ResourceData = Modules::Game::Merge::ResourceData;
    using ResourceDataObject = Modules::Game::Merge::ResourceDataObject;

    static glm::vec3 TilePosition(int index) { return MergeBoard::TilePosition(index); }

    // Places items on the starter layout, shows the board and starts it as the merge screen does.
    void StartBoard(const std::vector<std::pair<int, ResourceDataObject>>& layout = {})
    {
        for (const auto& [index, entry] : layout)
            starter->instantiatedResources[static_cast<size_t>(index)] = entry;
        boardObject->SetActive(true);
        manager->StartGame(true);
    }

    Resource* ItemOn(int index) const { return tiles[static_cast<size_t>(index)]->GetResourceHeld(); }
    const ResourceDataObject& RecordOf(int index) const
    {
        return manager->GetRecord().resourceDataObjects[static_cast<size_t>(index)];
    }
    ResourceData Identity(const std::shared_ptr<Modules::Game::Merge::ResourceClass>& itemClass, int level) const
    {
        return ResourceData(itemClass.get(), level, true);
    }

    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreen(world)); }
    void PressAt(const glm::vec3& world)
    {
        const glm::vec2 screen = ScreenOf(world);
        Engine::Input::PointerDown(screen.x, screen.y);
    }
    void MoveTo(const glm::vec3& world)
    {
        const glm::vec2 screen = ScreenOf(world);
        Engine::Input::PointerMove(screen.x, screen.y);
    }
    void ReleaseAt(const glm::vec3& world)
    {
        const glm::vec2 screen = ScreenOf(world);
        Engine::Input::PointerUp(screen.x, screen.y);
    }
    // Presses on a tile, holds past the grab time, moves to another point and releases there, then
    // lets every glide finish.
    void Drag(int fromTile, const glm::vec3& to)
    {
        PressAt(TilePosition(fromTile));
        StepSeconds(0.4);
        MoveTo(to);
        StepSeconds(0.3);
        ReleaseAt(to);
        StepSeconds(4.0);
    }
    void Drag(int fromTile, int toTile) { Drag(fromTile, TilePosition(toTile)); }

    // Every tile is exactly one of free, holding an item, or awaited by a move; the identity index
    // holds exactly the non-shadowed items on the board.
    void ExpectBoardInvariants() const
    {
        int shown = 0;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            const bool isFree = tileManager->IsFree(i);
            const bool isHeld = ItemOn(i) != nullptr;
            const bool isAwaited = !tiles[static_cast<size_t>(i)]->isActive;
            EXPECT_EQ((isFree ? 1 : 0) + ((isHeld || isAwaited) ? 1 : 0), 1) << "tile " << i;
            if (isHeld && !ItemOn(i)->isShadowed)
                ++shown;
        }
        size_t indexed = 0;
        for (const auto& [identity, list] : tileManager->GetResourcesSorted())
            for (const auto& item : list)
                if (item)
                    ++indexed;
        EXPECT_EQ(indexed, static_cast<size_t>(shown));
        EXPECT_EQ(manager->GetRecord().resourceDataObjects.size(), 60u);
    }

    MergeClasses classes = MakeMergeClasses();
    MergeBoard board;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* boardObject = nullptr;
    std::vector<Tile*> tiles;
    TileManager* tileManager = nullptr;
    std::shared_ptr<SlotInfo> slotInfo;
    Modules::Game::Merge::MergeQuestSlot* slot = nullptr;
    Modules::Game::Merge::MergeQuestManager* questManager = nullptr;
    Modules::Game::Merge::Supply* supply = nullptr;
    Modules::Game::Merge::MergeGameManager* manager = nullptr;
    std::shared_ptr<Modules::Game::Merge::MergeTileMapData> starter;
};

inline Modules::Game::Merge::ResourceDataObject Item(const char* name, int level, bool isShadowed = false)
{
    return Modules::Game::Merge::ResourceDataObject(name, level, isShadowed);
}

} // namespace Testing::Merge
