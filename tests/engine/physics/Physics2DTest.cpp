/*
 * Casts rays at 2D colliders placed in a 3D scene and checks which are hit, in what order and at
 * what distance. Most tests place boxes with AddBox, shoot along +z from z = -10 with
 * DownTheZAxis, and compare the names of the hit objects in order. Hits sort by distance, and
 * further tests settle what happens on ties. Others cover filters by layer, state and range,
 * transforms, the single shapes, point overlap and loading from content.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::LayerMask;
using Engine::Physics2D;
using Engine::PolygonCollider2D;
using Engine::Ray;
using Engine::SceneObject;

// A camera at z = -10 looking along +z, as the game's orthographic cameras do.
Ray DownTheZAxis(float x, float y) { return { { x, y, -10.0f }, { 0.0f, 0.0f, 1.0f } }; }

class Physics2DTest : public Testing::RuntimeFixture {
protected:
    // Layer names are shared by the whole process, so names set in one test would otherwise still
    // be there in the next.
    ~Physics2DTest() override { LayerMask::ResetNames(); }

    // Adds an object with a box centred on it, reaching half its size to each side. The object
    // itself is reached through the returned collider.
    BoxCollider2D& AddBox(const std::string& name, glm::vec3 position, glm::vec2 size = glm::vec2(1.0f), int layer = 0)
    {
        SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }

    // Keeps the order of the hits, so comparing names also checks the sorting.
    static std::vector<std::string> Names(const std::vector<Engine::RaycastHit2D>& hits)
    {
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.collider->GetSceneObject().GetName());
        return names;
    }
};

TEST_F(Physics2DTest, HitsComeNearestFirstWithDistanceAlongTheRay)
{
    // Added out of depth order, so the expected order cannot come from the order of creation.
    AddBox("far", { 0, 0, 5 });
    AddBox("near", { 0, 0, -2 });
    // With a half size of 0.5, a box centred at (0.4, 0.4) still covers the ray at the origin.
    AddBox("middle", { 0.4f, 0.4f, 0 });
    AddBox("aside", { 3, 0, 0 });

    const auto hits = Physics2D::RaycastAll(DownTheZAxis(0, 0));
    EXPECT_THAT(Names(hits), testing::ElementsAre("near", "middle", "far"));
    ASSERT_EQ(hits.size(), 3u);
    // The ray starts at z = -10, so a box at z = -2 is 8 away.
    EXPECT_FLOAT_EQ(hits[0].distance, 8.0f);
    EXPECT_FLOAT_EQ(hits[1].distance, 10.0f);
    EXPECT_FLOAT_EQ(hits[2].distance, 15.0f);
    EXPECT_EQ(hits[1].point, glm::vec3(0, 0, 0));
    // The local point is relative to the collider's object: 0 - 0.4 = -0.4.
    EXPECT_NEAR(hits[1].localPoint.x, -0.4f, 1e-6f);

    // A slanted ray measures along itself. It passes "near" at (-0.6, -0.8) outside its shape and
    // reaches the origin after the full length of (3, 4, 10).
    const Ray slanted{ { -3, -4, -10 }, { 3, 4, 10 } };
    const auto slantedHit = Physics2D::Raycast(slanted, Physics2D::Infinity);
    ASSERT_TRUE(slantedHit);
    EXPECT_EQ(slantedHit->collider->GetSceneObject().GetName(), "middle");
    // The direction is not of unit length, yet the distance comes in world units: the root of 9 +
    // 16 + 100 is about 11.18, where counting in multiples of the direction would give 1.
    EXPECT_NEAR(slantedHit->distance, std::sqrt(125.0f), 1e-4f);
}

TEST_F(Physics2DTest, RaysMissBehindTheOriginAndParallelToThePlane)
{
    AddBox("behind", { 0, 0, -20 });
    EXPECT_TRUE(Physics2D::RaycastAll(DownTheZAxis(0, 0)).empty());
    // This ray starts inside the box and runs within its plane, so there is no single crossing
    // point and no hit. The next one has no direction at all and must give an empty result as
    // well.
    EXPECT_TRUE(Physics2D::RaycastAll(Ray{ { 0, 0, -20 }, { 1, 0, 0 } }).empty());
    EXPECT_TRUE(Physics2D::RaycastAll(Ray{ { 0, 0, -30 }, { 0, 0, 0 } }).empty());
}

TEST_F(Physics2DTest, MaxDistanceLimitsTheHits)
{
    AddBox("at8", { 0, 0, -2 });
    AddBox("at10", { 0, 0, 0 });
    struct Case {
        float maxDistance;
        std::vector<std::string> names;
    };
    // The limit is inclusive: 8.0 still hits the box at distance 8 and 7.9 does not. A negative
    // limit finds nothing.
    const Case cases[] = {
        { 7.9f, {} },
        { 8.0f, { "at8" } },
        { 9.99f, { "at8" } },
        { 10.0f, { "at8", "at10" } },
        { Physics2D::Infinity, { "at8", "at10" } },
        { -1.0f, {} },
    };
    for (const Case& test : cases)
        EXPECT_EQ(Names(Physics2D::RaycastAll(DownTheZAxis(0, 0), test.maxDistance)), test.names) << test.maxDistance;
}

TEST_F(Physics2DTest, LayerMasksFilterByTheObjectsLayer)
{
    LayerMask::SetLayerName(8, "Tutorial Darkout");
    LayerMask::SetLayerName(9, "Tutorial Hole Mask");
    AddBox("board", { 0, 0, 0 }, glm::vec2(1), 0);
    // The boxes lie one behind the other on the same ray, so only the mask decides which are
    // reported.
    AddBox("darkout", { 0, 0, -1 }, glm::vec2(1), 8);
    AddBox("hole", { 0, 0, -2 }, glm::vec2(1), 9);

    struct Case {
        uint32_t mask;
        std::vector<std::string> names;
    };
    // A name that belongs to no layer adds nothing to a mask, and an empty mask hits nothing
    // instead of everything.
    const Case cases[] = {
        { LayerMask::All, { "hole", "darkout", "board" } },
        { LayerMask::GetMask({ "Tutorial Darkout" }), { "darkout" } },
        { LayerMask::GetMask({ "Tutorial Darkout", "Tutorial Hole Mask" }), { "hole", "darkout" } },
        { LayerMask::GetMask({ "Default" }), { "board" } },
        { LayerMask::GetMask({ "No Such Layer" }), {} },
        { 0u, {} },
    };
    for (const Case& test : cases)
        EXPECT_EQ(Names(Physics2D::RaycastAll(DownTheZAxis(0, 0), Physics2D::Infinity, test.mask)), test.names) << test.mask;
    EXPECT_EQ(LayerMask::NameToLayer("Tutorial Hole Mask"), 9);
    // An unknown name is reported as -1, since 0 is a real layer.
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsAreNotHit)
{
    auto& disabled = AddBox("disabled", { 0, 0, 0 });
    auto& inactive = AddBox("inactive", { 0, 0, 1 });
    AddBox("live", { 0, 0, 2 });
    // Either switch is enough to hide a collider. Both hidden boxes are nearer than the live one,
    // so they would come first if they were not skipped.
    disabled.SetEnabled(false);
    inactive.GetSceneObject().SetActive(false);
    EXPECT_THAT(Names(Physics2D::RaycastAll(DownTheZAxis(0, 0))), testing::ElementsAre("live"));
}

TEST_F(Physics2DTest, CoplanarShapesKeepHierarchyOrder)
{
    AddBox("first", { 0, 0, 0 });
    SceneObject& parent = GetScene().CreateObject("parent");
    parent.GetTransform().SetLocalPosition({ 0.2f, 0, -1 });
    SceneObject& child = GetScene().CreateObject("child", &parent);
    // The offsets cancel out, so all three shapes are 10 away from the ray's origin. The child
    // takes its parent's place in the hierarchy, between the first and the last object.
    child.GetTransform().SetLocalPosition({ -0.2f, 0, 1 }); // back at the world origin
    child.AddComponent<BoxCollider2D>();
    AddBox("last", { 0.1f, 0.1f, 0 });
    EXPECT_THAT(Names(Physics2D::RaycastAll(DownTheZAxis(0, 0))), testing::ElementsAre("first", "child", "last"));
}

TEST_F(Physics2DTest, TiesAtOneDistanceAreOrderedByObjectZGap)
{
    // Two boards tilted about x meet at one line through the origin; the ray crosses there. Their
    // objects sit at different z along their own planes.
    SceneObject& back = GetScene().CreateObject("back");
    back.GetTransform().SetLocalEulerAngles({ 45, 0, 0 });
    back.GetTransform().SetLocalPosition({ 0, 2, 2 }); // on the 45 degree plane through the origin
    auto& backBox = back.AddComponent<BoxCollider2D>();
    // The object sits about 2.83 from the origin along its own plane, so the box needs a half
    // height above that for the ray to meet it. A height of 10 gives 5.
    backBox.size = { 1, 10 };

    SceneObject& front = GetScene().CreateObject("front");
    front.GetTransform().SetLocalEulerAngles({ -45, 0, 0 });
    front.GetTransform().SetLocalPosition({ 0, 1, -1 }); // on the -45 degree plane through the origin
    auto& frontBox = front.AddComponent<BoxCollider2D>();
    frontBox.size = { 1, 10 };

    const auto hits = Physics2D::RaycastAll(DownTheZAxis(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    // The two crossings are computed from different rotations and may differ by rounding, so the
    // comparison has a tolerance.
    EXPECT_NEAR(hits[0].distance, hits[1].distance, 1e-4f);
    // The object at z = -1 comes before the one at z = 2, although it was created later. Hierarchy
    // order alone would give the reverse.
    EXPECT_THAT(Names(hits), testing::ElementsAre("front", "back"));
}

TEST_F(Physics2DTest, RotatedAndTiltedCollidersAreHitInTheirOwnPlane)
{
    // A 4 x 1 box turned 90 degrees about z stands upright: it covers (0, 1.5) but not (1.5, 0).
    auto& turned = AddBox("turned", { 0, 0, 0 }, { 4, 1 });
    turned.GetTransform().SetLocalEulerAngles({ 0, 0, 90 });
    EXPECT_TRUE(Physics2D::Raycast(DownTheZAxis(0, 1.5f)));
    // Without the rotation this ray would hit, as the box would reach to x = 2.
    EXPECT_FALSE(Physics2D::Raycast(DownTheZAxis(1.5f, 0)));
    // Switched off so that it cannot answer for the board, which stands in the same place.
    turned.GetSceneObject().SetActive(false);

    // A board tilted back 60 degrees about x: its local y of length 2 spans only 1 in world y, and
    // the top edge lies deeper in z, so the ray travels further to reach it.
    SceneObject& board = GetScene().CreateObject("board");
    board.GetTransform().SetLocalEulerAngles({ 60, 0, 0 });
    // A scale of 0 makes the object's matrix impossible to invert, so the local point cannot come
    // from a plain inverse. The checks below expect it to be right all the same.
    board.GetTransform().SetLocalScale({ 1, 1, 0 }); // flattened, as boards of sprites may be
    auto& tile = board.AddComponent<BoxCollider2D>();
    tile.size = { 2, 4 };
    // At 60 degrees a local height of 1.9 becomes 1.9 * 0.5 = 0.95 in world y, and about 1.65 in
    // depth.
    const glm::vec3 localTop = board.GetTransform().TransformPoint({ 0, 1.9f, 0 });

    const auto top = Physics2D::Raycast(DownTheZAxis(0, localTop.y));
    ASSERT_TRUE(top);
    // The hit reports the point in the board's own unprojected coordinates: 1.9, not 0.95.
    EXPECT_NEAR(top->localPoint.y, 1.9f, 1e-4f);
    EXPECT_NEAR(top->point.z, localTop.z, 1e-4f);
    EXPECT_NEAR(top->distance, 10.0f + localTop.z, 1e-4f);
    EXPECT_NEAR(std::abs(localTop.y), 0.95f, 1e-4f);
    // Beyond the projected edge (world y 1.0 is local y 2.0; 1.1 is past it).
    EXPECT_FALSE(Physics2D::Raycast(DownTheZAxis(0, 1.1f * (localTop.y > 0 ? 1.0f : -1.0f))));

    // The parent's rotation carries over to a child collider.
    SceneObject& holder = GetScene().CreateObject("holder");
    holder.GetTransform().SetLocalEulerAngles({ 0, 0, 90 });
    SceneObject& item = GetScene().CreateObject("item", &holder);
    item.GetTransform().SetLocalPosition({ 3, 0, 0 }); // world (0, 3)
    item.AddComponent<CircleCollider2D>().radius = 0.5f;
    board.SetActive(false);
    // The disc covers y from 2.5 to 3.5. The next ray goes to (3, 0), where the disc would be if
    // the parent's rotation were ignored.
    EXPECT_TRUE(Physics2D::Raycast(DownTheZAxis(0, 3.4f)));
    EXPECT_FALSE(Physics2D::Raycast(DownTheZAxis(3, 0)));
}

TEST_F(Physics2DTest, CircleAndBoxHonourOffsetAndScale)
{
    auto& box = AddBox("box", { 10, 0, 0 }, { 2, 2 });
    // The offset is local and scales with the object. Left unscaled, the box would cover 9 to 13
    // in world x, and both 9.9 and 13.9 below would give the opposite answer.
    box.offset = { 1, 0 };
    box.GetTransform().SetLocalScale({ 2, 1, 1 });
    // Local x from 0 to 2, world x from 10 to 14.
    struct Case {
        float x;
        bool isHit;
    };
    // The edge belongs to the box, so a ray at exactly 10.0 hits.
    for (const Case test : { Case{ 9.9f, false }, Case{ 10.0f, true }, Case{ 13.9f, true }, Case{ 14.1f, false } })
        EXPECT_EQ(Physics2D::Raycast(DownTheZAxis(test.x, 0)).has_value(), test.isHit) << test.x;

    SceneObject& disc = GetScene().CreateObject("disc");
    auto& circle = disc.AddComponent<CircleCollider2D>();
    circle.radius = 1.0f;
    circle.offset = { 0, 5 };
    // Relative to the centre at (0, 5) this is 0.49 + 0.49 = 0.98, just within the radius. The
    // next point gives 1.28 and misses, though a square of the same size would contain both.
    EXPECT_TRUE(Physics2D::Raycast(DownTheZAxis(0.7f, 5.7f)));
    EXPECT_FALSE(Physics2D::Raycast(DownTheZAxis(0.8f, 5.8f)));
    // The object's own position is not covered, as the offset has moved the disc away from it.
    EXPECT_FALSE(Physics2D::Raycast(DownTheZAxis(0, 0)));
}

// Asks the shape directly in local coordinates, so it needs neither a scene nor the fixture.
TEST(PolygonCollider2D, InsideAndOutside)
{
    PolygonCollider2D polygon;
    // An L shape: its notch at the top right is outside.
    polygon.points = { { 0, 0 }, { 4, 0 }, { 4, 2 }, { 2, 2 }, { 2, 4 }, { 0, 4 } };
    struct Case {
        glm::vec2 point;
        bool isInside;
    };
    // Points on an edge or a corner count as inside, as (0, 0), (4, 1), (3, 2) and (2, 3) show.
    // The point (3, 3) lies within the bounding box but in the notch, so a box test would get it
    // wrong.
    const Case cases[] = {
        { { 1, 1 }, true },
        { { 3, 1 }, true },
        { { 1, 3 }, true },
        { { 3, 3 }, false },
        { { -0.1f, 1 }, false },
        { { 5, 1 }, false },
        { { 1, 4.1f }, false },
        { { 0, 0 }, true },
        { { 4, 1 }, true },
        { { 3, 2 }, true },
        { { 2, 3 }, true },
        { { 2.5f, 2.5f }, false },
    };
    for (const Case& test : cases)
        EXPECT_EQ(polygon.ContainsLocalPoint(test.point), test.isInside) << test.point.x << "," << test.point.y;

    // Clockwise winding and an offset give the same shape, moved.
    std::reverse(polygon.points.begin(), polygon.points.end());
    polygon.offset = { 10, 0 };
    // Less the offset this is (1, 3), in the upright arm. The next point becomes (3, 3), in the
    // notch, and the last one (-9, 1), far outside.
    EXPECT_TRUE(polygon.ContainsLocalPoint({ 11, 3 }));
    EXPECT_FALSE(polygon.ContainsLocalPoint({ 13, 3 }));
    EXPECT_FALSE(polygon.ContainsLocalPoint({ 1, 1 }));

    PolygonCollider2D line;
    line.points = { { 0, 0 }, { 1, 1 } };
    // Two points enclose no area, so even a point right on the segment is outside.
    EXPECT_FALSE(line.ContainsLocalPoint({ 0.5f, 0.5f }));
}

TEST_F(Physics2DTest, PolygonCollidersAreHitThroughTheRay)
{
    SceneObject& object = GetScene().CreateObject("triangle");
    object.GetTransform().SetLocalPosition({ 5, 5, 0 });
    object.AddComponent<PolygonCollider2D>().points = { { 0, 0 }, { 2, 0 }, { 0, 2 } };
    EXPECT_TRUE(Physics2D::Raycast(DownTheZAxis(5.5f, 5.5f)));
    // In the triangle's coordinates this is (1.5, 1.5), beyond the slanted side where x + y = 2,
    // though still within the bounding box.
    EXPECT_FALSE(Physics2D::Raycast(DownTheZAxis(6.5f, 6.5f)));
}

TEST_F(Physics2DTest, OverlapPointLooksAlongZ)
{
    AddBox("deep", { 0, 0, 4 });
    AddBox("shallow", { 0, 0, 1 });
    AddBox("other", { 5, 0, 0 }, glm::vec2(1), 3);
    // Both boxes cover the point and neither lies at its z. The one with the smaller z is
    // returned.
    auto* hit = Physics2D::OverlapPoint({ 0.2f, 0.2f, 0 });
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetSceneObject().GetName(), "shallow");
    EXPECT_EQ(Physics2D::OverlapPoint({ 2, 0, 0 }), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({ 5, 0, 0 }), nullptr);
    // The only box here is on layer 3, so a mask for layer 0 leaves nothing, and that is reported
    // as a null pointer.
    EXPECT_EQ(Physics2D::OverlapPoint({ 5, 0, 0 }, LayerMask::ForLayer(0)), nullptr);
}

TEST_F(Physics2DTest, CollidersLoadFromContent)
{
    // The layer stands on the object, not on its colliders, and the mask at the end of the test
    // picks all three shapes through it.
    WriteContent("prefabs/shapes.prefab.json", R"({"root": {"name": "Shapes", "layer": 4, "components": [
        {"type": "BoxCollider2D", "size": [5, 5], "offset": [1, 0]},
        {"type": "CircleCollider2D", "radius": 2},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}})");
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/shapes.prefab.json");
    SceneObject& shapes = GetScene().Instantiate(*prefab);
    auto* box = shapes.FindComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, glm::vec2(5, 5));
    EXPECT_EQ(box->offset, glm::vec2(1, 0));
    EXPECT_FLOAT_EQ(shapes.FindComponent<CircleCollider2D>()->radius, 2.0f);
    EXPECT_EQ(shapes.FindComponent<PolygonCollider2D>()->points.size(), 3u);
    // One object gives a hit for each of its colliders. All three cover the origin: the box spans
    // -1.5 to 3.5 in x, the circle has radius 2, and the triangle has a corner there, which counts
    // as inside.
    EXPECT_EQ(Physics2D::RaycastAll(DownTheZAxis(0, 0), Physics2D::Infinity, LayerMask::ForLayer(4)).size(), 3u);
}

} // namespace
