/*
 * Drives the world map's cameras over a map of one tile and checks where they end up. The main
 * camera tests feed drags, pinches, wheel and keys through the input layer or call the activities
 * directly; the quest camera tests send the camera to a target by gliding, following or jumping;
 * the state tests put a view into the store, build the camera and save the view again. Each
 * fixture puts the camera and its activities on one object, so they share its transform and
 * orthographic size. Input and glides take effect on a Step, a frame of a sixtieth of a second.
 */
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"
#include "game/world_map/camera/WorldMapCameraStateComponent.h"
#include "game/world_map/camera/activities/WorldMapCameraFollowTargetActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeMoveActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeZoomActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraMoveToTargetActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraZoomActivity.h"
#include "game/world_map/components/WorldMapComponent.h"
#include "game/world_map/components/WorldMapSectorComponent.h"
#include "game/world_map/components/WorldMapTileComponent.h"
#include "support/UiFixture.h"

#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"

#include <gtest/gtest.h>

namespace Modules::Game::WorldMap::Camera {
namespace {

using namespace Activities;

// A map of one tile: a rectangle `size` world units large centred on the origin.
void MakeMap(Engine::Scene& scene, glm::vec2 size)
{
    Engine::SceneObject& map = scene.CreateObject("WorldMap");
    map.AddComponent<Components::WorldMapComponent>();
    Engine::SceneObject& sector = scene.CreateObject("Sector", &map);
    sector.AddComponent<Components::WorldMapSectorComponent>();
    Engine::SceneObject& tile = scene.CreateObject("Tile", &sector);
    tile.AddComponent<Components::WorldMapTileComponent>();
    auto& sprite = tile.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("shape:rect?w=8&h=8");
    // The size replaces the shape's own 8 x 8 pixel extent, so 100 x 60 gives bounds of -50 to 50
    // by -30 to 30.
    sprite.SetSize(size);
}

class MainCameraTest : public Testing::UiFixture {
protected:
    MainCameraTest()
    {
        MakeMap(GetScene(), { 100.0f, 60.0f });
        object = &GetScene().CreateObject("MainCamera");
        object->GetTransform().SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = &object->AddComponent<Engine::Camera>();
        main = &object->AddComponent<WorldMapCameraMain>();
        freeMove = &object->AddComponent<WorldMapCameraFreeMoveActivity>();
        freeZoom = &object->AddComponent<WorldMapCameraFreeZoomActivity>();
        // The first frame lets the camera take its start size of 5 before a test reads or changes
        // it.
        Step();
    }

    glm::vec2 Position() const { return glm::vec2(object->GetTransform().GetPosition()); }

    Engine::SceneObject* object = nullptr;
    Engine::Camera* camera = nullptr;
    WorldMapCameraMain* main = nullptr;
    WorldMapCameraFreeMoveActivity* freeMove = nullptr;
    WorldMapCameraFreeZoomActivity* freeZoom = nullptr;
};

TEST_F(MainCameraTest, StartsAtTheFarthestZoomAndDragsThreeTimesAgainstTheFinger)
{
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.0f);
    freeMove->DragStart({ 2.0f, 1.0f });
    freeMove->DragMove({ 3.0f, 1.0f }); // one unit right of where the drag began
    EXPECT_TRUE(freeMove->dragging);
    // Three times the finger's one unit with the sign turned: 0 - 3 * 1 = -3.
    EXPECT_EQ(freeMove->dragTargetPosition, glm::vec2(-3.0f, 0.0f));
    // The camera covers the fraction deltaTime of the way each frame and glides on after the drag.
    freeMove->DragStop({});
    Step();
    EXPECT_NEAR(Position().x, -3.0f / 60.0f, 1e-5f);
    StepSeconds(8.0);
    // Each frame leaves 59/60 of the distance, so after some 480 frames about 0.001 of the 3 units
    // remains. The glide nears its target without landing on it, hence the wide tolerance.
    EXPECT_NEAR(Position().x, -3.0f, 0.01f);
    EXPECT_FLOAT_EQ(object->GetTransform().GetPosition().z, -10.0f);
}

TEST_F(MainCameraTest, APointerDragPansTheMapAndAHandOverStopsThePendingGlide)
{
    Engine::Input::PointerDown(640.0f, 360.0f);
    Step();
    EXPECT_TRUE(freeMove->dragging);
    // The view is 10 units high over 720 pixels, which makes 72 pixels one unit.
    Engine::Input::PointerMove(640.0f - 72.0f, 360.0f); // one world unit left at size 5
    Step();
    EXPECT_GT(freeMove->dragTargetPosition.x, 2.9f);
    Engine::Input::PointerUp(640.0f - 72.0f, 360.0f);
    Step();
    EXPECT_FALSE(freeMove->dragging);
    // The drag target near x = 3 is still pending here. If SetPosition left it in place, the
    // camera would drift back towards it during the next two seconds.
    main->SetPosition({ -10.0f, 4.0f });
    StepSeconds(2.0);
    EXPECT_NEAR(Position().x, -10.0f, 1e-5f);
    EXPECT_NEAR(Position().y, 4.0f, 1e-5f);
}

TEST_F(MainCameraTest, APressOnAControlStartsNoDragAndAPopupEndsOne)
{
    AddBox("Button", { 100.0f, 100.0f }, { 80.0f, 80.0f });
    Engine::Input::PointerDown(100.0f, 100.0f);
    Step();
    EXPECT_FALSE(freeMove->dragging);
    Engine::Input::PointerUp(100.0f, 100.0f);
    Step();

    WriteContent("popups/note.prefab.json", R"({"root": {"name": "Note", "components": [{"type": "PopupBehaviour", "popupId": "note"}]}})");
    WriteContent("popups/manager.prefab.json",
                 R"({"root": {"name": "Popups", "components": [{"type": "PopupManager", "popupPrefabs": ["popups/note.prefab.json"]}]}})");
    // The two prefab files have only just been written, so the content is reloaded before Load
    // asks for them.
    ReloadContent();
    auto* popups = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("popups/manager.prefab.json")).FindComponent<::Framework::UI::Popups::PopupManager>();
    // The popup manager joins the scene after the camera, so the test hands it to the activity
    // itself.
    freeMove->popupManager = popups;
    Engine::Input::PointerDown(640.0f, 360.0f);
    Step();
    // Without a running drag the last check would hold for the wrong reason.
    ASSERT_TRUE(freeMove->dragging);
    popups->Show("note");
    Engine::Input::PointerMove(500.0f, 360.0f);
    Step();
    // The pointer is still down and has just moved, so it is the open popup that ends the drag.
    EXPECT_FALSE(freeMove->dragging);
}

TEST_F(MainCameraTest, PinchAndWheelZoomWithinTheLimitsAndTwoFingersFreezeThePan)
{
    Engine::Input::TouchDown(1, 600.0f, 360.0f);
    Engine::Input::TouchDown(2, 700.0f, 360.0f);
    Step();
    // Only the lack of change matters: whatever the touches did to the pan at first, moving the
    // second finger must leave it so.
    const bool wasDragging = freeMove->dragging;
    Engine::Input::TouchMove(2, 710.0f, 360.0f); // fingers spread by 10 pixels
    Step();
    // Ten pixels of spread take one unit off the size, 0.1 per pixel.
    EXPECT_NEAR(camera->GetOrthographicSize(), 4.0f, 1e-5f);
    EXPECT_EQ(freeMove->dragging, wasDragging);
    Engine::Input::TouchMove(2, 760.0f, 360.0f);
    Step();
    // Another 50 pixels would bring the size to -1; it stops at the closest zoom, 3.
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 3.0f);
    Engine::Input::TouchMove(2, 600.0f, 360.0f); // pinched far in
    Step();
    // The gap shrinks from 160 pixels to 0, worth 16 units, and the size stops at the farthest
    // zoom, 5.
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.0f);
    Engine::Input::TouchUp(1, 600.0f, 360.0f);
    Engine::Input::TouchUp(2, 600.0f, 360.0f);
    Step();

    Engine::Input::Wheel(1.0f); // a notch away from the player: closer, like a 10-pixel pinch
    Step();
    EXPECT_NEAR(camera->GetOrthographicSize(), 4.0f, 1e-5f);
    Engine::Input::KeyDown(Engine::Key::Minus);
    Step();
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.0f);
}

TEST_F(MainCameraTest, AViewWiderThanTheMapEndsOnOneOfTheTwoBounds)
{
    // The map is 100 x 60; make it 10 wide (the view is about 17.8 wide at size 5).
    auto* tile = GetScene().FindObjectByName("Tile")->FindComponent<Engine::SpriteRenderer>();
    tile->SetSize({ 10.0f, 60.0f });
    const float half = 5.0f * 1280.0f / 720.0f;
    // With half at about 8.89, lower is 3.89 and upper is -3.89: the bounds have crossed, and no
    // position satisfies both.
    const float lower = -5.0f + half, upper = 5.0f - half;
    ASSERT_GT(lower, upper);
    struct Case {
        float x;
        float expected;
    };
    // The results fix the order of the two comparisons, lower bound first. -100 and 0 lie below
    // 3.89 and go there; 3.99 passes that check, exceeds -3.89 and goes to the upper bound.
    // std::clamp could not replace this, since its behaviour is undefined when the low bound
    // exceeds the high one.
    for (const Case test : { Case{ -100.0f, lower }, Case{ 0.0f, lower }, Case{ lower + 0.1f, upper }, Case{ 100.0f, upper } })
        EXPECT_NEAR(freeMove->ClampPositionToWorldMap({ test.x, 0.0f }).x, test.expected, 1e-4f) << test.x;
    // Inside a large map only the edge holds the camera.
    tile->SetSize({ 100.0f, 60.0f });
    // The new tile size counts at once, with no setup call on the map or the sector.
    EXPECT_EQ(freeMove->ClampPositionToWorldMap({ 3.0f, -2.0f }), glm::vec2(3.0f, -2.0f));
    // The view's right edge meets the map's edge at 50, so the centre stops at 50 - 8.89 = 41.11.
    EXPECT_NEAR(freeMove->ClampPositionToWorldMap({ 300.0f, 0.0f }).x, 50.0f - half, 1e-4f);
}

// Gives the quest camera its three activities and a plain object, the well, as a target that tests
// can move or look up by name.
class QuestCameraTest : public Testing::UiFixture {
protected:
    QuestCameraTest()
    {
        MakeMap(GetScene(), { 100.0f, 60.0f });
        object = &GetScene().CreateObject("QuestCamera");
        object->GetTransform().SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = &object->AddComponent<Engine::Camera>();
        quest = &object->AddComponent<WorldMapCameraQuest>();
        follow = &object->AddComponent<WorldMapCameraFollowTargetActivity>();
        moveTo = &object->AddComponent<WorldMapCameraMoveToTargetActivity>();
        zoom = &object->AddComponent<WorldMapCameraZoomActivity>();
        well = &GetScene().CreateObject("Well");
        Step();
    }

    glm::vec2 Position() const { return glm::vec2(object->GetTransform().GetPosition()); }

    Engine::SceneObject* object = nullptr;
    Engine::Camera* camera = nullptr;
    WorldMapCameraQuest* quest = nullptr;
    WorldMapCameraFollowTargetActivity* follow = nullptr;
    WorldMapCameraMoveToTargetActivity* moveTo = nullptr;
    WorldMapCameraZoomActivity* zoom = nullptr;
    Engine::SceneObject* well = nullptr;
};

TEST_F(QuestCameraTest, AGlideCoversSpeedTimesFrameTimeAndLandsExactly)
{
    well->GetTransform().SetPosition({ 0.05f, 0.0f, 7.0f });
    quest->MoveToTarget(well, false);
    Step();
    // Two units per second make 0.033 in one frame, which leaves 0.017 of the 0.05.
    EXPECT_NEAR(Position().x, 2.0f / 60.0f, 1e-6f);
    Step(); // less than one step's distance remains: it lands on the target
    EXPECT_EQ(Position().x, 0.05f);
    // The target's z of 7 is ignored; the camera keeps its own depth.
    EXPECT_FLOAT_EQ(object->GetTransform().GetPosition().z, -10.0f);
    // The move-to target is kept: when it moves, the camera goes after it again.
    well->GetTransform().SetPosition({ 1.0f, 0.0f, 7.0f });
    // The 0.95 units take just under half a second at this speed.
    StepSeconds(1.0);
    EXPECT_NEAR(Position().x, 1.0f, 1e-5f);
}

TEST_F(QuestCameraTest, FollowLetsGoOnArrivalAndTeleportJumpsAtOnce)
{
    well->GetTransform().SetPosition({ 1.0f, 1.0f, 0.0f });
    quest->FollowTarget("Well");
    StepSeconds(1.5);
    EXPECT_NEAR(glm::distance(Position(), glm::vec2(1.0f)), 0.0f, 1e-5f);
    // Arrival and release are checked apart: one more frame passes before the follow target has to
    // be null.
    Step();
    EXPECT_FALSE(follow->target);
    quest->FollowTarget("Nobody"); // no such object: the (empty) follow target stays as it was
    EXPECT_FALSE(follow->target);

    quest->MoveToTarget(well, false);
    quest->FollowTarget(well); // following clears the move-to target
    // Both activities move the same transform, so a move-to target left in place would pull
    // against the follow target.
    EXPECT_FALSE(moveTo->target);
    well->GetTransform().SetPosition({ -4.0f, 2.0f, 0.0f });
    quest->MoveToTarget("Well", true);
    // Read without a Step: with true as the second argument, the camera moves within the call.
    EXPECT_EQ(Position(), glm::vec2(-4.0f, 2.0f));
    quest->MoveToTarget("Nobody", false);
    // Here an unknown name must leave no move-to target, whereas FollowTarget above keeps what it
    // had.
    EXPECT_FALSE(moveTo->target);
}

TEST_F(QuestCameraTest, ZoomInReachesTheClosestSizeInAboutTwoThirdsOfASecond)
{
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.0f);
    quest->ZoomIn();
    StepSeconds(0.6);
    // The way from 5 to 3 has to take more than 0.6 and at most 0.7 seconds, so a steady rate lies
    // between about 2.9 and 3.3 units per second.
    EXPECT_GT(camera->GetOrthographicSize(), 3.0f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 3.0f);
    quest->ZoomOut();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.0f);
}

// Builds a main camera whose view is kept in the store under a given key. A test fills the store
// before it calls MakeCamera and then steps two frames, because none of these tests calls a load
// itself.
class CameraStateTest : public Testing::UiFixture {
protected:
    Engine::SceneObject& MakeCamera(const std::string& key)
    {
        MakeMap(GetScene(), { 100.0f, 60.0f });
        Engine::SceneObject& object = GetScene().CreateObject("MainCamera");
        object.AddComponent<Engine::Camera>();
        object.AddComponent<WorldMapCameraMain>();
        object.AddComponent<WorldMapCameraFreeMoveActivity>();
        object.AddComponent<WorldMapCameraFreeZoomActivity>();
        // The key is set after the component is added but before the first frame, so the stored
        // view can only be looked up under it from then on.
        object.AddComponent<WorldMapCameraStateComponent>().PrefsKey = key;
        GetScene().CreateObject("GameState").AddComponent<Framework::GameState::Managers::GameStateManager>();
        return object;
    }
};

TEST_F(CameraStateTest, AStoredViewWinsOverTheStartSizeAndIsWrittenBack)
{
    GetStore().SetString("mapcamera", R"({"position":{"x":12.5,"y":-3},"orthographicSize":3.5})");
    Engine::SceneObject& object = MakeCamera("mapcamera");
    Step(2);
    EXPECT_FLOAT_EQ(object.FindComponent<Engine::Camera>()->GetOrthographicSize(), 3.5f);
    EXPECT_EQ(glm::vec2(object.GetTransform().GetPosition()), glm::vec2(12.5f, -3.0f));
    object.GetTransform().SetPosition({ 1.0f, 2.0f, 0.0f });
    object.FindComponent<WorldMapCameraStateComponent>()->SaveGameState();
    // Only x and y are stored, not z. They are the transform's current values, as no frame runs
    // between SetPosition and the save, and whole numbers are written without a decimal point.
    EXPECT_EQ(GetStore().FindString("mapcamera"), R"({"position":{"x":1,"y":2},"orthographicSize":3.5})");
}

TEST_F(CameraStateTest, BrokenStoredViewsWarnAndKeepTheStartView)
{
    // In turn: no JSON, a string for x, an x beyond the float range (about 3.4e38), a negative
    // size, and an array for the position.
    const char* bad[] = { "nope", R"({"position":{"x":"a","y":0},"orthographicSize":4})", R"({"position":{"x":1e39,"y":0},"orthographicSize":4})",
                          R"({"position":{"x":1,"y":0},"orthographicSize":-2})", R"({"position":[1,2],"orthographicSize":4})" };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // MakeCamera adds a new map, camera and game state in each round, so the objects of the
        // round before are removed first.
        GetScene().DestroyAll();
        GetStore().SetString("mapcamera", text);
        log.Clear();
        Engine::SceneObject& object = MakeCamera("mapcamera");
        Step(2);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to deserialize mapcamera"));
        EXPECT_FLOAT_EQ(object.FindComponent<Engine::Camera>()->GetOrthographicSize(), 5.0f);
        // A view is taken whole or not at all: the fourth text has a usable position with x = 1,
        // yet the camera stays at the origin because the size is refused.
        EXPECT_EQ(glm::vec2(object.GetTransform().GetPosition()), glm::vec2(0.0f));
    }
    // A size out of range is brought into the zoom's range; a missing member keeps its default.
    GetScene().DestroyAll();
    GetStore().SetString("mapcamera", R"({"orthographicSize":400,"extra":true})");
    Engine::SceneObject& object = MakeCamera("mapcamera");
    Step(2);
    // 400 is cut to the farthest zoom, 5, where the negative size above was refused with a
    // warning.
    EXPECT_FLOAT_EQ(object.FindComponent<Engine::Camera>()->GetOrthographicSize(), 5.0f);
}

TEST_F(CameraStateTest, AnEmptyKeyNeitherReadsNorWrites)
{
    GetStore().SetString("", R"({"position":{"x":12.5,"y":-3},"orthographicSize":3.5})");
    Engine::SceneObject& object = MakeCamera("");
    Step(2);
    // The stored 3.5 would show here if the view had been read.
    EXPECT_FLOAT_EQ(object.FindComponent<Engine::Camera>()->GetOrthographicSize(), 5.0f);
    // With the store wiped, an entry found afterwards could only come from the save.
    GetStore().DeleteAll();
    object.FindComponent<WorldMapCameraStateComponent>()->SaveGameState();
    EXPECT_FALSE(GetStore().HasKey(""));
}

} // namespace
} // namespace Modules::Game::WorldMap::Camera
