/*
 * Checks that the decoration manager's journal describes the player's changes well enough to
 * rebuild them over a freshly built village. The fixture writes the prefabs and the collection as
 * content text, builds the scene from them, and can build it again to stand for a new start of the
 * game, while the preference store carries the saved journal across. Tests either record changes
 * through the manager or put journal text straight into the store, then restart and compare the
 * live decorations with it. Spawns, changes and destroys are replayed in journal order, so later
 * items act on what earlier ones left behind.
 */
#include "support/RuntimeFixture.h"

#include "support/DecorationTestContent.h"

#include "engine/content/Prefab.h"
#include "engine/json/Records.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/data_objects/DecorationAssetCollection.h"
#include "game/decoration/data_objects/DecorationJournalJson.h"
#include "game/decoration/manager/DecorationManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::DataObjects::DecorationAssetCollection;
using Modules::Game::DecorationSystem::DataObjects::DecorationJournal;
using Modules::Game::DecorationSystem::DataObjects::DecorationJournalItem;
using Modules::Game::DecorationSystem::DataObjects::DecorationOperationType;
using Modules::Game::DecorationSystem::Manager::DecorationManager;
using Testing::Decoration::DecorationObject;
using Testing::Decoration::DecorationRecipe;
using Op = DecorationOperationType;

// An omitted position is the point 0, 0, not "leave it where it is", so a change built from an
// operation, an id and a variant also moves the decoration to the origin.
DecorationJournalItem Item(Op operation, std::string decorationId, int variantId = 0, float x = 0.0f, float y = 0.0f,
                           std::string decorationAssetId = "FlowerBed")
{
    // The braces fill the item in member order, which puts the kind before the operation, unlike
    // the parameter list. The last member, the object name, stays empty, so a replayed spawn keeps
    // the name of its template.
    return { std::move(decorationId), std::move(decorationAssetId), operation, variantId, { x, y }, {} };
}

// A map root of its own with two authored decorations (the courtyard bench and the well) and the
// manager, whose collection holds the flower bed template that quests place.
class DecorationManagerTest : public Testing::RuntimeFixture {
protected:
    // The prefabs and the collection have to be written before the start at the end, which loads
    // the village and through it the collection.
    DecorationManagerTest()
    {
        // The template has no decoration id of its own; whoever places a clone gives it one, as a
        // replayed spawn does with the id of its journal item.
        DecorationRecipe flowerBed;
        flowerBed.objectName = "FlowerBed";
        flowerBed.decorationId = "";
        flowerBed.decorationAssetId = "FlowerBed";
        WriteContent("decorations/FlowerBed.prefab.json", Testing::Decoration::DecorationPrefab(flowerBed));
        // Plain holds no decoration at all and stands first in the collection, so finding the
        // flower bed means getting past an entry that is not a kind.
        WriteContent("decorations/Plain.prefab.json", R"({"root": {"name": "Plain"}})");
        WriteContent("decorations/Collection.json", R"({"type": "DecorationAssetCollection",
            "assets": ["decorations/Plain.prefab.json", "decorations/FlowerBed.prefab.json"]})");

        // The bench stands at 2, 1 and shows variant 0; the tests below read these values as the
        // sign of a bench that nothing has touched.
        DecorationRecipe bench;
        bench.x = 2.0f;
        bench.y = 1.0f;
        DecorationRecipe well;
        well.objectName = "Well";
        well.decorationId = "well";
        well.decorationAssetId = "Well";
        // Two variants leave the well the indices 0 and 1.
        well.variants.resize(2);
        WriteContent("village.prefab.json", R"({"root": {"name": "MapRoot", "children": [)" + DecorationObject(bench) +
                                                ", " + DecorationObject(well) + R"(, {"name": "Decorations",
            "components": [{"type": "DecorationManager", "decorationAssetCollection": "decorations/Collection.json"}]}]}})");
        Start();
    }

    // Builds the village as authored (a new start of the game); the store keeps what was saved.
    void Start()
    {
        // Placed decorations join the top level of the scene, beside the map root.
        for (Engine::SceneObject* object : GetScene().GetRoots())
            GetScene().Destroy(*object);
        // Destroy only marks the objects. The step ends the frame and removes them, so the old
        // village is out of the scene before the new one is built.
        Step();
        // Both pointers are replaced by each start. Any object a test took from the scene earlier
        // is gone by now and must be looked up again.
        root = &GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("village.prefab.json"));
        manager = GetScene().FindFirst<DecorationManager>();
    }

    // A start alone gives the authored village; the replay comes from the explicit load. No frame
    // is run afterwards, so removals the replay asked for are still pending when this returns.
    void Restart()
    {
        Start();
        manager->LoadGameState();
    }

    // Writes past the manager, so that a test can store text the manager itself would not produce.
    void Store(const std::string& text) { GetStore().SetString(DecorationManager::PrefsKey, text); }
    void Store(const DecorationJournal& journal) { Store(Engine::ToJsonText(journal)); }

    // Collects every match instead of the first, so a replay that left two copies of one id shows
    // up as a size of 2. Objects already marked for removal are left out even before their frame
    // has ended.
    std::vector<DecorationAsset*> Live(const std::string& decorationId) const
    {
        std::vector<DecorationAsset*> found;
        // The cast is needed because this method is const and the scene is reached through a
        // non-const accessor; the search itself changes nothing.
        for (DecorationAsset* asset : const_cast<DecorationManagerTest*>(this)->GetScene().FindAll<DecorationAsset>())
            if (asset->decorationId == decorationId && !asset->GetSceneObject().IsDestroyRequested())
                found.push_back(asset);
        return found;
    }

    Engine::SceneObject* root = nullptr;
    DecorationManager* manager = nullptr;
};

// An item is a copy of the values at the moment of the call. The spawn recorded first still reads
// x 2 and variant 0 after the bench has gone to 4, -1.5 and variant 2.
TEST_F(DecorationManagerTest, TrackingAppendsTheDecorationsCurrentValuesInOrder)
{
    DecorationAsset& bench = *manager->FindById("bench");
    manager->TrackSpawnAsset(bench);
    bench.ShowVariant(2);
    bench.SetPosition({ 4.0f, -1.5f });
    manager->TrackChangeAsset(bench);
    manager->TrackChangeAsset(bench); // nothing changed: still a new item
    manager->TrackDestroyAsset(bench);

    ASSERT_EQ(manager->journal.Count(), 4u);
    const std::vector<DecorationJournalItem> items = manager->journal.FindById("bench");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].operationType, Op::Spawn);
    EXPECT_EQ(items[0].objectName, "Bench");
    EXPECT_EQ(items[0].position.x, 2.0f);
    EXPECT_EQ(items[0].variantId, 0);
    for (size_t i : { 1u, 2u }) {
        EXPECT_EQ(items[i].operationType, Op::Change);
        EXPECT_EQ(items[i].variantId, 2);
        EXPECT_EQ(items[i].decorationAssetId, "Bench");
        EXPECT_EQ(items[i].position.x, 4.0f);
        EXPECT_EQ(items[i].position.y, -1.5f);
        // The changes leave the scene name empty, although the spawn of the same bench stored it.
        EXPECT_EQ(items[i].objectName, "");
    }
    EXPECT_EQ(items[3].operationType, Op::Destroy);
    EXPECT_TRUE(manager->journal.FindById("well").empty());
    EXPECT_FALSE(GetStore().HasKey(DecorationManager::PrefsKey)); // stored only when all state is saved
}

TEST_F(DecorationManagerTest, FindByIdAnswersTheFirstLiveDecorationAndSearchesAnew)
{
    EXPECT_EQ(manager->FindById("bench"), GetScene().FindObjectByName("Bench")->FindComponent<DecorationAsset>());
    EXPECT_EQ(manager->FindById("nobody"), nullptr);
    EXPECT_EQ(manager->FindById("Bench"), nullptr); // ids are exact

    Engine::SceneObject& well = *GetScene().FindObjectByName("Well");
    // Inactive decorations are passed over and found again once active, which would fail if the
    // manager kept an earlier answer.
    well.SetActive(false);
    EXPECT_EQ(manager->FindById("well"), nullptr);
    well.SetActive(true);
    EXPECT_NE(manager->FindById("well"), nullptr);
    GetScene().Destroy(well); // gone for the game at once, though removed at the end of the frame
    EXPECT_EQ(manager->FindById("well"), nullptr);
}

// Each case stores its journal, rebuilds the village and replays, so no case sees the decorations
// of the one before it.
TEST_F(DecorationManagerTest, ReplayRebuildsWhatTheJournalDescribes)
{
    struct Case {
        const char* what;
        std::vector<DecorationJournalItem> items;
        // After the replay: per decoration id, the live copies' (variant, x, y).
        std::vector<std::tuple<std::string, int, float, float>> expected;
        std::vector<std::string> absent;
    };
    // In the clamping case, 99 on a flower bed ends as 2, its last variant, and -4 on the well
    // ends as 0. In the last case the cast value 7 is none of the known operations, so the bench
    // must keep variant 0 at 2, 1 and not take the 2 at 9, 9 from the item.
    const std::vector<Case> cases = {
        { "a spawn restyled later is one decoration of the kind, at its place, showing the variant",
          { Item(Op::Spawn, "d1", 0, 3, 4), Item(Op::Change, "d1", 2, 3, 4) },
          { { "d1", 2, 3.0f, 4.0f } },
          {} },
        { "a spawn then destroyed is gone", { Item(Op::Spawn, "d1", 1, 3, 4), Item(Op::Destroy, "d1") }, {}, { "d1" } },
        { "a change of an authored decoration restyles and moves it", { Item(Op::Change, "bench", 1, -2, 5) }, { { "bench", 1, -2.0f, 5.0f } }, {} },
        { "the same decoration changed twice shows the last change",
          { Item(Op::Change, "bench", 2, 1, 1), Item(Op::Change, "bench", 1, 6, 6) },
          { { "bench", 1, 6.0f, 6.0f } },
          {} },
        { "a destroy of an authored decoration removes it", { Item(Op::Destroy, "well") }, { { "bench", 0, 2.0f, 1.0f } }, { "well" } },
        { "a decoration placed, removed and placed again takes later changes on the new one",
          { Item(Op::Spawn, "d1", 0, 1, 1), Item(Op::Destroy, "d1"), Item(Op::Spawn, "d1", 0, 5, 5),
            Item(Op::Change, "d1", 2, 5, 5) },
          { { "d1", 2, 5.0f, 5.0f } },
          {} },
        { "variants out of range are clamped", { Item(Op::Spawn, "d1", 99, 0, 0), Item(Op::Change, "well", -4, 0, 0) }, { { "d1", 2, 0.0f, 0.0f }, { "well", 0, 0.0f, 0.0f } }, {} },
        { "changes and destroys before a spawn find nothing and are skipped",
          { Item(Op::Change, "d1", 2), Item(Op::Destroy, "d1"), Item(Op::Spawn, "d1", 1, 7, 7) },
          { { "d1", 1, 7.0f, 7.0f } },
          {} },
        { "an unknown operation is skipped", { Item(static_cast<Op>(7), "bench", 2, 9, 9) }, { { "bench", 0, 2.0f, 1.0f } }, {} },
    };
    for (const Case& c : cases) {
        DecorationJournal journal;
        for (const DecorationJournalItem& item : c.items)
            journal.Add(item);
        Store(journal);
        Restart();
        Step(); // removals take effect, clones start
        SCOPED_TRACE(c.what);
        // Items that found nothing to act on are skipped in the scene but stay in the journal, so
        // the count equals that of the case.
        EXPECT_EQ(manager->journal.Count(), c.items.size());
        for (const auto& [id, variant, x, y] : c.expected) {
            const std::vector<DecorationAsset*> live = Live(id);
            // Exactly one copy is required: none would mean a lost spawn, two a destroy or change
            // that missed. It also guards the reads of the first element below.
            ASSERT_EQ(live.size(), 1u) << id;
            EXPECT_EQ(live[0]->GetVariantId(), variant) << id;
            EXPECT_EQ(live[0]->GetPosition(), glm::vec2(x, y)) << id;
            // The index alone could be right while the variant's object is still hidden, so its
            // own active flag is checked too.
            EXPECT_TRUE(live[0]->GetCurrentVariant()->GetSceneObject().IsActiveSelf()) << id;
        }
        for (const std::string& id : c.absent)
            EXPECT_TRUE(Live(id).empty()) << id;
    }
}

TEST_F(DecorationManagerTest, AReplayedCloneKeepsItsKindAndIsBuiltFromTheCollection)
{
    Store(DecorationJournal{ { Item(Op::Spawn, "bed_left", 1, 3, 4) } });
    Restart();
    DecorationAsset* bed = manager->FindById("bed_left");
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->decorationAssetId, "FlowerBed");
    // The clone has no parent because it joins the top level of the scene, which is why a start
    // destroys all roots and not just the map root.
    EXPECT_EQ(bed->GetSceneObject().GetParent(), nullptr);
    EXPECT_EQ(bed->GetSceneObject().GetName(), "FlowerBed"); // no stored name: the clone's own
}

TEST_F(DecorationManagerTest, APlacedDecorationKeepsItsSceneNameOverARestart)
{
    // What a quest's place step does: clone, name it after the step, set its values, record it.
    auto collection = GetContent().Load<DecorationAssetCollection>("decorations/Collection.json");
    Engine::SceneObject& clone = GetScene().Instantiate(*collection->FindById("FlowerBed"));
    clone.SetName("GardenBed");
    DecorationAsset& asset = *clone.FindComponent<DecorationAsset>();
    asset.decorationId = "garden_bed";
    asset.SetVariantId(2);
    asset.SetPosition({ -3.0f, 2.0f });
    // Recorded last, because tracking copies the values held now; an id or position set afterwards
    // would be missing from the journal.
    manager->TrackSpawnAsset(asset);
    manager->SaveGameState();

    // This destroys the clone placed above, so the object found by that name next was built by the
    // replay.
    Restart();
    Engine::SceneObject* found = GetScene().FindObjectByName("GardenBed");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FindComponent<DecorationAsset>(), manager->FindById("garden_bed"));
    EXPECT_EQ(found->FindComponent<DecorationAsset>()->GetVariantId(), 2);

    // A save written before the name was kept still loads; its clones keep the template's name.
    Store(R"({"items":[{"decorationId":"old_bed","decorationAssetId":"FlowerBed","operationType":0,"variantId":1,)"
          R"("position":{"x":1,"y":2}}]})");
    Restart();
    ASSERT_NE(manager->FindById("old_bed"), nullptr);
    EXPECT_EQ(manager->FindById("old_bed")->GetSceneObject().GetName(), "FlowerBed");
}

TEST_F(DecorationManagerTest, SavingStoresTheJournalAndLoadingReadsItBack)
{
    manager->TrackChangeAsset(*manager->FindById("bench"));
    // Both 0.5 and -0.25 are exact in binary, so writing them as text and reading them back cannot
    // shift them.
    manager->journal.Add(Item(Op::Spawn, "bed", 1, 0.5f, -0.25f));
    manager->SaveGameState();
    const auto stored = GetStore().FindString(DecorationManager::PrefsKey);
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, ::testing::StartsWith(R"({"items":[{"decorationId":"bench","decorationAssetId":"Bench",)"
                                               R"("operationType":1,"variantId":0,"position":{"x":2,"y":1})"));
    // Saving logs the stored text as a warning, while loading logs it as information inside a
    // colour tag. A test that counts warnings must therefore not save first.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, *stored));

    Restart();
    EXPECT_EQ(Engine::ToJsonText(manager->journal), *stored);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "<color=orange>" + *stored + "</color>"));
}

TEST_F(DecorationManagerTest, ADecorationOffEveryScaleIsRecordedSoThatTheJournalStillReadsBack)
{
    DecorationAsset& bench = *manager->FindById("bench");
    // Set on the transform directly. JSON has no number for infinity, so the value has to be
    // replaced before it is stored; x reads back as 0.
    bench.GetTransform().SetPosition({ std::numeric_limits<float>::infinity(), 2.0f, 0.0f });
    manager->TrackChangeAsset(bench);
    manager->SaveGameState();
    Restart();
    ASSERT_EQ(manager->journal.Count(), 1u);
    EXPECT_EQ(manager->journal.items[0].position.x, 0.0f);
    EXPECT_TRUE(std::isfinite(manager->journal.items[0].position.y));
}

TEST_F(DecorationManagerTest, WithoutAStoredJournalTheAuthoredVillageStaysAsItIs)
{
    // This item exists in memory only. With no key in the store, loading must empty the journal
    // instead of replaying the destroy.
    manager->journal.Add(Item(Op::Destroy, "bench"));
    manager->LoadGameState();
    EXPECT_EQ(manager->journal.Count(), 0u);
    // Gives a wrongly requested removal the time to take effect before the decorations are
    // counted.
    Step();
    EXPECT_EQ(Live("bench").size(), 1u);
    EXPECT_EQ(Live("well").size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(DecorationManagerTest, ABrokenStoredJournalLeavesTheAuthoredVillage)
{
    // Each text breaks one rule: no JSON at all, a root or field of the wrong type, 99999999999
    // beyond a 32-bit integer, 1e3 where an operation belongs, 1e57 beyond the largest float of
    // about 3.4e38, or text after the closing brace.
    for (const char* text : { "not json", "[]", R"({"items": 5})", R"({"items": [{"variantId": "two"}]})",
                              R"({"items": [{"variantId": 99999999999}]})", R"({"items": [{"operationType": 1e3}]})",
                              R"({"items": [{"position": [1, 2]}]})", R"({"items": [{"position": {"x": 1e57, "y": 0}}]})",
                              R"({"items": [] } trailing)" }) {
        Store(text);
        // Cleared for each text, or the warning of the previous one would satisfy the check below.
        log.Clear();
        Restart();
        Step();
        SCOPED_TRACE(text);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to deserialize decorationjournal"));
        EXPECT_EQ(manager->journal.Count(), 0u);
        EXPECT_EQ(Live("bench").size(), 1u);
        EXPECT_EQ(Live("well").size(), 1u);
    }
}

TEST_F(DecorationManagerTest, ASpawnOfAnUnknownKindIsReportedKeptAndLaterItemsFindNothing)
{
    // The failing spawns come first and the destroy of the bench last, so the bench disappears
    // only if the replay carries on past items it cannot apply.
    Store(DecorationJournal{ { Item(Op::Spawn, "d1", 0, 0, 0, "Gazebo"), Item(Op::Change, "d1", 1),
                               Item(Op::Spawn, "d2", 0, 0, 0, "Plain"), Item(Op::Destroy, "bench") } });
    Restart();
    Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "<color=orange>Missing decoration asset: Gazebo</color>"));
    // A template without a decoration is not a kind the collection knows.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "<color=orange>Missing decoration asset: Plain</color>"));
    EXPECT_TRUE(Live("d1").empty());
    EXPECT_TRUE(Live("bench").empty()); // what can be applied still is
    // All four items stay, the failed ones included, so the next save writes the unknown kind back
    // instead of losing it.
    EXPECT_EQ(manager->journal.Count(), 4u);
    manager->SaveGameState();
    EXPECT_THAT(*GetStore().FindString(DecorationManager::PrefsKey), ::testing::HasSubstr("Gazebo"));
}

TEST_F(DecorationManagerTest, AHugeJournalOfManyKindsOfItemsLoads)
{
    DecorationJournal journal;
    for (int i = 0; i < 100000; ++i) {
        // 500 is a multiple of 5, so an id stays with one kind of item: d0 is met at 0, 500, 1000
        // and so on, each time as a spawn.
        const std::string id = "d" + std::to_string(i % 500);
        switch (i % 5) {
        case 0: journal.Add(Item(Op::Spawn, id, i, static_cast<float>(i % 17), 1)); break;
        case 1: journal.Add(Item(Op::Change, id, -i)); break;
        // At 2 the number is even and the item destroys d2; at 7 it is odd and destroys the bench.
        // The repeats that follow find no bench and must do no harm.
        case 2: journal.Add(Item(Op::Destroy, i % 2 ? "bench" : id)); break;
        // The well receives only values cast from 3, 8, 13 and so on, which must be skipped as
        // unknown, so it has to survive.
        case 3: journal.Add(Item(static_cast<Op>(i), "well", i)); break;
        default: journal.Add(Item(Op::Spawn, id, 0, 0, 0, "Nope")); break;
        }
    }
    Store(journal);
    Restart();
    Step();
    EXPECT_EQ(manager->journal.Count(), 100000u);
    EXPECT_EQ(Live("well").size(), 1u);
    EXPECT_TRUE(Live("bench").empty());
}

} // namespace
