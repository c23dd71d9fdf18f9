/*
 * Loads the shipped prefabs and the template list from the content directory, instantiates them
 * into the fixture's scene and checks the objects that result. The village and the templates go
 * through the same check of their looks, while the map is checked for where its decorations stand.
 * The content library is made the current one for the length of a test, so prefabs resolve against
 * the authored files. Lookups go by object name across the scene, so renaming an object in the
 * content can fail a test here.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"
#include "game/decoration/data_objects/DecorationAssetCollection.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::Components::DecorationComponent;
using Modules::Game::DecorationSystem::Components::DecorationDetail;
using Modules::Game::DecorationSystem::DataObjects::DecorationAssetCollection;

const std::filesystem::path ContentRoot = std::filesystem::path(LB_SOURCE_DIR) / "content";

// The village as authored: what quests and the journal rely on.
class VillageContentTest : public Testing::RuntimeFixture {
protected:
    // The body runs after the member is constructed, so the library is complete when it becomes
    // current. On the way out the destructor body runs before members are destroyed, which clears
    // the pointer while the library still exists.
    VillageContentTest() : content(ContentRoot) { Engine::ContentLibrary::SetCurrent(&content); }
    ~VillageContentTest() override { Engine::ContentLibrary::SetCurrent(nullptr); }

    // Every look is whole: present, with details that sort by depth, and a thumbnail when the
    // player may choose it.
    static void ExpectWholeLooks(const DecorationAsset& asset)
    {
        // A failed ASSERT leaves this helper but not the calling test, so the caller goes on to
        // its next decoration. The object's name in the message tells which one failed.
        ASSERT_FALSE(asset.decorationVariants.empty()) << asset.GetSceneObject().GetName();
        for (const auto& variant : asset.decorationVariants) {
            ASSERT_TRUE(variant) << asset.GetSceneObject().GetName();
            const auto details = variant->GetSceneObject().FindComponentsInChildren<DecorationDetail>(true);
            EXPECT_GE(details.size(), 2u) << asset.GetSceneObject().GetName();
            if (variant->isSelectable) {
                EXPECT_FALSE(variant->thumbnail.empty()) << asset.GetSceneObject().GetName();
            }
        }
    }

    Engine::ContentLibrary content;
};

TEST_F(VillageContentTest, TheVillageHasDecorationsWithUniqueIdsAcrossItsThreeAreas)
{
    Engine::SceneObject& village = GetScene().Instantiate(*content.Load<Engine::Prefab>("decorations/Village.prefab.json"));
    // Declared outside the area loop so that an id used in two different areas is caught too: the
    // second insert reports false.
    std::set<std::string> ids;
    for (Engine::SceneObject* area : village.GetChildren()) {
        const auto assets = area->FindComponentsInChildren<DecorationAsset>(true);
        EXPECT_GE(assets.size(), 3u) << area->GetName();
        for (DecorationAsset* asset : assets) {
            EXPECT_TRUE(ids.insert(asset->decorationId).second) << asset->decorationId;
            EXPECT_FALSE(asset->decorationAssetId.empty()) << asset->decorationId;
            ExpectWholeLooks(*asset);
        }
    }
    EXPECT_EQ(village.GetChildren().size(), 3u);
    // Three areas with the minimum of three decorations would give 9 ids, so at least one area
    // must hold more to reach 12.
    EXPECT_GE(ids.size(), 12u);
    // The choices the story offers have three looks to pick from.
    for (const char* name : { "Bench", "Bridge", "Scarecrow", "LanternString" }) {
        const DecorationAsset* asset = GetScene().FindObjectByName(name)->FindComponent<DecorationAsset>();
        int selectable = 0;
        for (int i = 0; i < static_cast<int>(asset->decorationVariants.size()); ++i)
            selectable += asset->IsVariantSelectable(i) ? 1 : 0;
        // An exact count: a fourth selectable look fails just as a missing one does, while looks
        // that are not selectable may be added freely.
        EXPECT_EQ(selectable, 3) << name;
    }
}

TEST_F(VillageContentTest, EveryKindQuestsPlaceHasOneTemplate)
{
    auto collection = content.Load<DecorationAssetCollection>("decorations/DecorationAssets.json");
    std::set<std::string> kinds;
    for (const auto& prefab : collection->assets) {
        DecorationAsset* asset = GetScene().Instantiate(*prefab).FindComponent<DecorationAsset>();
        ASSERT_NE(asset, nullptr) << prefab->GetPath();
        EXPECT_TRUE(kinds.insert(asset->decorationAssetId).second) << asset->decorationAssetId;
        EXPECT_EQ(asset->decorationId, "") << "a placed decoration gets its id from the quest step";
        // Looking the kind up again must lead back to the prefab it was read from.
        EXPECT_EQ(collection->FindById(asset->decorationAssetId), prefab);
        ExpectWholeLooks(*asset);
    }
    // A superset check lets new kinds be added without touching the test, but these five may not
    // disappear.
    EXPECT_THAT(kinds, ::testing::IsSupersetOf({ "Bench", "FlowerBed", "MarketStall", "LanternString", "Stage" }));
}

// The decorations stand on the village map itself, so the story's steps find them by name in the
// game, on the ground the characters walk, and no fixed prop of the map stands where one of them is.
TEST_F(VillageContentTest, TheMapCarriesTheVillageOnItsGroundWithoutDuplicateProps)
{
    Engine::SceneObject& map = GetScene().Instantiate(*content.Load<Engine::Prefab>("world_map/WorldMap.prefab.json"));
    const auto assets = map.FindComponentsInChildren<DecorationAsset>(true);
    ASSERT_GE(assets.size(), 12u);
    for (const char* name : { "Well", "Bench", "LanternPost", "RubblePile 1", "Bridge", "Stage" }) {
        const Engine::SceneObject* object = GetScene().FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        // The name search covers the scene, so descent from the map root is what shows the object
        // belongs to the map.
        EXPECT_TRUE(object->IsDescendantOf(map)) << name;
    }
    const Engine::SceneObject* scenery = GetScene().FindObjectByName("Scenery");
    ASSERT_NE(scenery, nullptr);
    for (const DecorationAsset* asset : assets) {
        const glm::vec2 at = asset->GetPosition();
        EXPECT_TRUE(at.x > -19.4f && at.x < 19.4f && at.y > -10.4f && at.y < 10.4f) << asset->decorationId;
        for (const Engine::SceneObject* prop : scenery->GetChildren()) {
            // Building a vec2 drops z, so depth does not count: a prop 0.4 units away in the plane
            // fails whatever its depth, and one 0.6 away passes.
            const glm::vec2 propAt(prop->GetTransform().GetPosition());
            EXPECT_GT(glm::distance(at, propAt), 0.5f) << asset->decorationId << " stands on " << prop->GetName();
        }
    }
}

} // namespace
