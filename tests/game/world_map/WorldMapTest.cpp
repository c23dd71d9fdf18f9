/*
 * Checks the world map's bounds, its isometric conversions and its lockable rooms on small scenes
 * built by hand. The bounds tests grow a map of sectors and tiles and compare the union of the
 * tile sprites with worked rectangles. The room tests place two covered rooms first and a manager
 * after them, then follow a room's state from an unlock or a stored text through its covers to the
 * text that SaveGameState writes. The last test ties the same covers to walking, with a nav
 * obstacle that goes when its room opens.
 */
#include "game/world_map/components/WorldMapComponent.h"
#include "game/world_map/components/WorldMapRoomComponent.h"
#include "game/world_map/components/WorldMapRoomTileComponent.h"
#include "game/world_map/components/WorldMapSectorComponent.h"
#include "game/world_map/components/WorldMapTileComponent.h"
#include "game/world_map/managers/WorldMapManager.h"
#include "support/RuntimeFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/utilities/IsometricHelper.h"

#include <gtest/gtest.h>

namespace Modules::Game::WorldMap {
namespace {

using namespace Components;
using Managers::WorldMapManager;

// Builds the hierarchy map, sector, tile. MakeMap has to run first, because AddSector hangs its
// sector under mapObject, which is null until then.
class WorldMapTest : public Testing::RuntimeFixture {
protected:
    WorldMapComponent& MakeMap()
    {
        mapObject = &GetScene().CreateObject("WorldMap");
        return mapObject->AddComponent<WorldMapComponent>();
    }
    Engine::SceneObject& AddSector(const glm::vec3& position)
    {
        Engine::SceneObject& sector = GetScene().CreateObject("Sector", mapObject);
        sector.GetTransform().SetLocalPosition(position);
        sector.AddComponent<WorldMapSectorComponent>().tileSize = 2;
        return sector;
    }
    // A tile of 2 x 1 world units (200 x 100 pixels at 100 pixels per unit), centred on its cell.
    void AddTile(Engine::SceneObject& sector, int row, int col)
    {
        Engine::SceneObject& tile = GetScene().CreateObject("Tile", &sector);
        tile.GetTransform().SetLocalPosition({ static_cast<float>(col) * 2.0f, static_cast<float>(row) * 2.0f, 0.0f });
        auto& component = tile.AddComponent<WorldMapTileComponent>();
        component.row = row;
        component.col = col;
        tile.AddComponent<Engine::SpriteRenderer>().SetSprite("shape:rect?w=200&h=100");
    }

    Engine::SceneObject* mapObject = nullptr;
};

// Compares each member within 1e-4, which leaves room for float rounding, such as that of a turned
// sector.
void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

TEST_F(WorldMapTest, BoundsAreTheUnionOfTheTileSprites)
{
    WorldMapComponent& map = MakeMap();
    ExpectRect(map.GetBounds(), {}); // no sectors at all
    Engine::SceneObject& sector = AddSector({ 10.0f, 20.0f, 0.0f });
    // GetBounds has already run, so each later change to the hierarchy is followed by its setup
    // call: SetupSectors for a new sector, SetupTiles for a new tile.
    map.SetupSectors();
    ExpectRect(map.GetBounds(), {}); // a sector without tiles
    AddTile(sector, 0, 0);
    sector.FindComponent<WorldMapSectorComponent>()->SetupTiles();
    ExpectRect(map.GetBounds(), { 9.0f, 19.5f, 2.0f, 1.0f }); // one tile: its sprite's rectangle
    AddTile(sector, 1, 2);
    sector.FindComponent<WorldMapSectorComponent>()->SetupTiles();
    // The second tile is centred on (14, 22) and spans 13 to 15 by 21.5 to 22.5; joined with the
    // first, that gives 9 to 15 by 19.5 to 22.5.
    ExpectRect(map.GetBounds(), { 9.0f, 19.5f, 6.0f, 3.0f });
    // Tiles of a turned sector count with their turned sprite's extent.
    sector.GetTransform().SetLocalEulerAngles({ 0.0f, 0.0f, 90.0f });
    // A quarter turn takes the second tile's offset (4, 2) to (-2, 4), so its centre is (8, 24),
    // and each sprite now measures 1 x 2. The union runs from 7.5 to 10.5 and from 19 to 25. No
    // setup call follows the turn, so the bounds have to come from the current transforms.
    ExpectRect(sector.FindComponent<WorldMapSectorComponent>()->GetBounds(), { 7.5f, 19.0f, 3.0f, 6.0f });
}

TEST_F(WorldMapTest, ASectorWithoutTilesStretchesTheMapToTheOrigin)
{
    WorldMapComponent& map = MakeMap();
    AddTile(AddSector({ 10.0f, 20.0f, 0.0f }), 0, 0);
    AddSector({ 50.0f, 50.0f, 0.0f });
    // The empty sector adds a zero rectangle at the origin, whatever its own position, so the
    // tile's 9 to 11 by 19.5 to 20.5 grows to 0 to 11 by 0 to 20.5.
    ExpectRect(map.GetBounds(), { 0.0f, 0.0f, 11.0f, 20.5f });
}

TEST_F(WorldMapTest, IsometricConversionAndDepth)
{
    using Framework::Utilities::IsometricHelper;
    EXPECT_EQ(IsometricHelper::ToIso({ 1.0f, 1.0f }), glm::vec2(3.0f, 1.0f));
    // 0.75 and -2.5 have exact binary forms, so the round trip is compared without a tolerance.
    EXPECT_EQ(IsometricHelper::FromIso(IsometricHelper::ToIso({ 0.75f, -2.5f })), glm::vec2(0.75f, -2.5f));
    EXPECT_FLOAT_EQ(IsometricHelper::DepthAt({ 7.0f, 3.0f }), -18.0f);
    EXPECT_FLOAT_EQ(IsometricHelper::DepthAt({ -1.0f, 2.5f }), -20.0f);
}

// The rooms are made in the constructor, so they are in the scene before a test adds its manager,
// which is expected to have collected them at once.
class WorldMapRoomTest : public Testing::RuntimeFixture {
protected:
    WorldMapRoomTest()
    {
        garden = AddRoom("garden");
        square = AddRoom("square");
    }
    WorldMapRoomComponent* AddRoom(const std::string& id)
    {
        Engine::SceneObject& room = GetScene().CreateObject(id);
        room.AddComponent<WorldMapRoomComponent>().roomId = id;
        Engine::SceneObject& group = GetScene().CreateObject("Covers", &room);
        for (int i = 0; i < 2; ++i)
            GetScene().CreateObject("Mist", &group).AddComponent<WorldMapRoomTileComponent>();
        return room.FindComponent<WorldMapRoomComponent>();
    }
    WorldMapManager& MakeManager()
    {
        return GetScene().CreateObject("WorldMapManager").AddComponent<WorldMapManager>();
    }
    // True only if the room has covers and each is switched on itself. The search includes
    // inactive objects, so one cover switched off makes the result false instead of dropping out
    // of the list.
    static bool IsCovered(const WorldMapRoomComponent& room)
    {
        const auto covers = room.GetSceneObject().FindComponentsInChildren<WorldMapRoomTileComponent>(true);
        bool isCovered = !covers.empty();
        for (const auto* cover : covers)
            isCovered = isCovered && cover->GetSceneObject().IsActiveSelf();
        return isCovered;
    }

    WorldMapRoomComponent* garden = nullptr;
    WorldMapRoomComponent* square = nullptr;
};

TEST_F(WorldMapRoomTest, UnlockingOpensTheRoomAtOnceAndRecordsItOnce)
{
    WorldMapManager& manager = MakeManager();
    ASSERT_EQ(manager.worldMapRoomComponents.size(), 2u);
    EXPECT_TRUE(IsCovered(*garden));
    manager.UnlockRoom("garden");
    manager.UnlockRoom("garden");
    manager.UnlockRoom("cellar"); // no such room: nothing happens
    EXPECT_TRUE(garden->IsUnlocked());
    EXPECT_FALSE(garden->GetSceneObject().FindComponentInChildren<WorldMapRoomTileComponent>());
    EXPECT_TRUE(IsCovered(*square));
    manager.SaveGameState();
    // One entry despite the two calls for the garden, and none for the unknown cellar.
    EXPECT_EQ(GetStore().FindString("worldmaproomstates"), R"({"items":[{"roomId":"garden","unlocked":true}]})");
}

TEST_F(WorldMapRoomTest, StoredStatesOpenRoomsOnLoadAndKeepStatesOfRoomsThatAreGone)
{
    GetStore().SetString("worldmaproomstates",
                         R"({"items":[{"roomId":"cellar","unlocked":true},{"roomId":"square","unlocked":true,"extra":1}]})");
    WorldMapManager& manager = MakeManager();
    manager.LoadGameState();
    EXPECT_TRUE(square->IsUnlocked());
    EXPECT_FALSE(IsCovered(*square));
    EXPECT_FALSE(garden->IsUnlocked());
    EXPECT_TRUE(IsCovered(*garden));
    manager.SaveGameState();
    // The cellar's state keeps its place though no room has that id, while the unknown member
    // "extra" is not written back.
    EXPECT_EQ(GetStore().FindString("worldmaproomstates"),
              R"({"items":[{"roomId":"cellar","unlocked":true},{"roomId":"square","unlocked":true}]})");
}

TEST_F(WorldMapRoomTest, UnreadableStatesWarnAndLeaveEveryRoomAsAuthored)
{
    // Text that is no JSON, then JSON with one wrong type each: a string for unlocked, an object
    // for items, an array at the top, a number for roomId.
    const char* bad[] = { "not json", R"({"items":[{"roomId":"garden","unlocked":"yes"}]})", R"({"items":{}})", "[]",
                          R"({"items":[{"roomId":7}]})" };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        GetStore().SetString("worldmaproomstates", text);
        // An earlier round's warning would otherwise satisfy the check below.
        log.Clear();
        WorldMapManager& manager = MakeManager();
        manager.LoadGameState();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to deserialize worldmaproomstates"));
        EXPECT_TRUE(IsCovered(*garden));
        EXPECT_TRUE(manager.worldMapRoomStateCollection.items.empty());
        manager.SaveGameState();
        // The failed load left an empty collection, so this save replaces the unreadable text with
        // an empty list.
        EXPECT_EQ(GetStore().FindString("worldmaproomstates"), R"({"items":[]})");
    }
}

} // namespace
} // namespace Modules::Game::WorldMap

#include "engine/nav/NavMap.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "game/character/CustomMapProvider.h"

namespace Modules::Game::WorldMap {
namespace {

TEST_F(WorldMapRoomTest, ALockedRoomIsClosedToWalkersUntilItOpens)
{
    GetScene().CreateObject("Ground").AddComponent<CustomMapProvider>();
    Engine::SceneObject& closed = GetScene().CreateObject("Closed", &garden->GetSceneObject());
    closed.AddComponent<WorldMapRoomTileComponent>();
    // The strip spans x 6 to 10 and y -10 to 10, so the probe at (8, 0) lies well inside it.
    closed.AddComponent<Engine::NavObstacle>().polygon.points = { { 6, -10 }, { 10, -10 }, { 10, 10 }, { 6, 10 } };
    closed.SetActive(false); // placed while switched off; the room's cover switches it on
    closed.SetActive(true);
    const Engine::NavSurface& surface = *GetScene().FindFirst<Engine::NavSurface>();
    EXPECT_FALSE(surface.GetMap()->IsWalkable({ 8.0f, 0.0f }));
    WorldMapManager& manager = MakeManager();
    manager.UnlockRoom("garden");
    // The map is fetched again but no frame is stepped, so the unlock has to free the ground
    // within the call itself.
    EXPECT_TRUE(surface.GetMap()->IsWalkable({ 8.0f, 0.0f }));
}

} // namespace
} // namespace Modules::Game::WorldMap
