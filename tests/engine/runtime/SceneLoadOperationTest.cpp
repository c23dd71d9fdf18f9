/*
 * Loads scenes from JSON written by the tests and checks how an asynchronous load spreads over
 * frames. One frame reads the file, later ones build its roots in batches, another fills in fields
 * and attaches the roots, and activation then starts the scene. Components run no hook before
 * activation, which createdCount and the Finder component make visible. Stepping the runtime is
 * what moves a load forward.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/LoadError.h"
#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/SceneLoadOperation.h"

#include <gmock/gmock.h>

namespace {

using Engine::SceneLoadOperation;

// A global because the engine creates the components from the file and the test has no handle on
// them; the fixture sets it back to zero for the next test.
int createdCount = 0;

// Counts creations and points at a partner in another root of the same file.
class Linked : public Engine::Component {
public:
    Engine::Ref<Linked> partner;
    // Ties the JSON key "partner" to the member, so that "@d" in a file can be turned into a
    // reference to the component with id "d".
    static void Reflect(Engine::TypeBuilder<Linked>& type) { type.Field("partner", &Linked::partner); }

protected:
    void OnCreate() override { ++createdCount; }
};

// Looks for a Linked when it is created, as a component looks up the manager it works with.
class Finder : public Engine::Component {
public:
    bool didFindOnCreate = false;

protected:
    void OnCreate() override { didFindOnCreate = GetScene().FindFirst<Linked>() != nullptr; }
};

class SceneLoadOperationTest : public Testing::RuntimeFixture {
protected:
    // The types are registered under the names the JSON uses before content is reloaded. The file
    // has four roots, c1 being a child, and a and d refer to each other, so one reference points
    // at a root built later.
    SceneLoadOperationTest()
    {
        Engine::RegisterComponent<Linked>("TestLinked");
        Engine::RegisterComponent<Finder>("TestFinder");
        createdCount = 0;
        WriteContent("scenes/big.scene.json", R"({"objects": [
            {"name": "a", "components": [{"type": "TestLinked", "id": "a", "partner": "@d"}]},
            {"name": "b"},
            {"name": "c", "children": [{"name": "c1"}]},
            {"name": "d", "components": [{"type": "TestLinked", "id": "d", "partner": "@a"}]}]})");
        ReloadContent();
    }

    std::vector<float> StepRecordingProgress(SceneLoadOperation& operation, int frames)
    {
        std::vector<float> progress;
        for (int i = 0; i < frames; ++i) {
            Step();
            progress.push_back(operation.GetProgress());
        }
        return progress;
    }
};

TEST_F(SceneLoadOperationTest, RootsAreBuiltOverSeveralFramesAndTheProgressRestsAtNineTenths)
{
    // The false keeps the scenes already open; passing true replaces them.
    auto operation = GetRuntime().LoadSceneAsync(GetContent(), "big", false);
    EXPECT_EQ(operation->GetProgress(), 0.0f);
    const std::vector<float> progress = StepRecordingProgress(*operation, 8);
    using ::testing::FloatNear;
    // Reading gives 0.1, and the remaining 0.8 is split over five steps of 0.16: four roots at one
    // per frame, then fields and attaching. From 0.9 on it waits for activation.
    EXPECT_THAT(progress, ::testing::ElementsAre(FloatNear(0.1f, 1e-6f), FloatNear(0.26f, 1e-6f),
                                                 FloatNear(0.42f, 1e-6f), FloatNear(0.58f, 1e-6f),
                                                 FloatNear(0.74f, 1e-6f), FloatNear(0.9f, 1e-6f),
                                                 FloatNear(0.9f, 1e-6f), FloatNear(0.9f, 1e-6f)));
    EXPECT_FALSE(operation->IsDone());
    ASSERT_NE(operation->FindScene(), nullptr);
    EXPECT_FALSE(operation->FindScene()->IsStarted());
    EXPECT_EQ(createdCount, 0); // nothing runs before activation
    // The roots exist by now, but lookups must not see them before activation.
    EXPECT_EQ(operation->FindScene()->FindObjectByName("a"), nullptr);
}

TEST_F(SceneLoadOperationTest, AllowingActivationStartsTheSceneWithItsReferencesAndReplacesTheOthers)
{
    auto operation = GetRuntime().LoadSceneAsync(GetContent(), "big", true);
    // One frame to read, four for the roots and one for fields: the load is fully built and waits
    // only for permission.
    Step(6);
    operation->SetActivationAllowed(true);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetProgress(), 1.0f);
    ASSERT_EQ(GetRuntime().GetScenes().size(), 1u);
    Engine::Scene& loaded = *GetRuntime().GetScenes()[0];
    EXPECT_EQ(loaded.GetName(), "big");
    EXPECT_TRUE(loaded.IsStarted());
    EXPECT_EQ(createdCount, 2);
    Linked* a = loaded.FindObjectByName("a")->FindComponent<Linked>();
    Linked* d = loaded.FindObjectByName("d")->FindComponent<Linked>();
    EXPECT_EQ(a->partner.Get(), d);
    EXPECT_EQ(d->partner.Get(), a);
    EXPECT_NE(loaded.FindObjectByName("c1"), nullptr);
}

TEST_F(SceneLoadOperationTest, ActivationAllowedEarlyStillWaitsForTheBuild)
{
    // With two roots per frame the build takes 1 + 2 + 1 frames, and activation comes in the fifth
    // even though it was allowed from the start.
    auto operation = GetRuntime().LoadSceneAsync(GetContent(), "big", false, 2);
    operation->SetActivationAllowed(true);
    Step(3); // read, two roots, two roots
    EXPECT_FALSE(operation->IsDone());
    Step(); // fields and attach
    EXPECT_FALSE(operation->IsDone());
    Step();
    EXPECT_TRUE(operation->IsDone());
    // The fixture's own scene stays open beside the loaded one.
    EXPECT_EQ(GetRuntime().GetScenes().size(), 2u);
}

TEST_F(SceneLoadOperationTest, OnCreationAComponentFindsWhatAnyRootOfItsFileHolds)
{
    WriteContent("scenes/order.scene.json", R"({"objects": [
        {"name": "first", "components": [{"type": "TestFinder"}]},
        {"name": "last", "components": [{"type": "TestLinked"}]}]})");
    ReloadContent();
    // Into a running scene, as into one that is loaded and then started.
    ASSERT_TRUE(GetScene().IsStarted());
    // All roots must be built before a creation hook runs. Done root by root, the Finder in
    // "first" would look before "last" with its Linked existed.
    GetScene().InstantiateRoots(*GetContent().Load<Engine::Prefab>("scenes/order.scene.json"));
    EXPECT_TRUE(GetScene().FindObjectByName("first")->FindComponent<Finder>()->didFindOnCreate);
    EXPECT_EQ(createdCount, 1);
    Engine::Scene& loaded = GetRuntime().LoadScene(GetContent(), "order");
    // Holds without a step in between, so the creation hooks have already run when LoadScene
    // returns.
    EXPECT_TRUE(loaded.FindObjectByName("first")->FindComponent<Finder>()->didFindOnCreate);
}

TEST_F(SceneLoadOperationTest, AMissingSceneFailsWithALoadError)
{
    auto operation = GetRuntime().LoadSceneAsync(GetContent(), "nowhere");
    // A missing file is not reported by the request but by the frame that tries to read it. The
    // error comes once; later frames go on, and the operation never becomes done.
    EXPECT_THROW(Step(), Engine::LoadError);
    EXPECT_NO_THROW(Step());
    EXPECT_FALSE(operation->IsDone());
}

} // namespace
