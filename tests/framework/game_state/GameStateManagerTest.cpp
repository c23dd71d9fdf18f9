/*
 * Checks when GameStateManager loads and saves the GameStateComponents of a scene, and that a save
 * reaches the store as one unit. Small components stand in for real ones: Counter keeps one number
 * under its key, IndexBuilder marks an earlier first-frame step, and Crasher kills the process
 * during a save. Most tests use the fixture's in-memory store. The crash test forks and uses a
 * store on disk, which the parent opens again after the child has died.
 */
#include "support/RuntimeFixture.h"

#include "engine/scene/Scene.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "framework/game_state/GameStateComponent.h"
#include "framework/game_state/GameStateManager.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Modules::Framework::GameState::Components::GameStateComponent;
using Modules::Framework::GameState::Managers::GameStateManager;

// Collects the order of first-frame steps across components; it is set while a fixture lives and
// null otherwise.
std::vector<std::string>* journal = nullptr;

// Persists one number under its key, as every persisted manager does: write, then flush.
class Counter : public GameStateComponent {
public:
    explicit Counter(std::string key) : key(std::move(key)) {}
    std::string key;
    int value = 0;
    void LoadGameState() override
    {
        value = Engine::PreferenceStore::Current().GetInt(key, 0);
        if (journal)
            journal->push_back("load " + key);
    }
    void SaveGameState() override
    {
        Engine::PreferenceStore::Current().SetInt(key, value);
        // Each component flushes for itself, so the manager has to group these calls for a save of
        // many components to end in one commit.
        Engine::PreferenceStore::Current().Save();
    }
};

// Builds an index on its first frame; it must run before the state is loaded.
class IndexBuilder : public Engine::Component {
protected:
    void OnStart() override
    {
        if (journal)
            journal->push_back("index");
    }
};

class GameStateManagerTest : public Testing::RuntimeFixture {
protected:
    GameStateManagerTest() { journal = &events; }
    ~GameStateManagerTest() override { journal = nullptr; }
    std::vector<std::string> events;
};

TEST_F(GameStateManagerTest, LoadsActiveComponentsOnItsFirstFrameAfterOtherFirstFrameSteps)
{
    GetStore().SetInt("a", 4);
    GetStore().Save();
    Engine::Scene& scene = GetScene();
    // The manager comes first in the hierarchy; its execution order still puts its first frame last.
    scene.CreateObject("state").AddComponent<GameStateManager>();
    Counter& a = scene.CreateObject("a").AddComponent<Counter>("a");
    scene.CreateObject("index").AddComponent<IndexBuilder>();
    Engine::SceneObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Counter>("hidden");
    // Hidden before the first frame, so its load must not appear in the journal below.
    hidden.SetActive(false);
    Step();
    EXPECT_THAT(events, ::testing::ElementsAre("index", "load a"));
    EXPECT_EQ(a.value, 4);
}

TEST_F(GameStateManagerTest, SaveIsOneCommitForAllComponents)
{
    Engine::Scene& scene = GetScene();
    auto& manager = scene.CreateObject("state").AddComponent<GameStateManager>();
    std::vector<Counter*> counters;
    for (const char* key : { "one", "two", "three" })
        counters.push_back(&scene.CreateObject(key).AddComponent<Counter>(key));
    // The first frame loads the stored values, here 0 for lack of a record, so it has to pass
    // before the test sets its own or they would be overwritten.
    Step();
    for (Counter* counter : counters)
        counter->value = 7;
    auto& store = static_cast<Engine::MemoryPreferenceStore&>(GetStore());
    // The difference is compared, so commits made before the save do not matter. Three counters
    // that each flush would add 3 without grouping, but 1 is expected.
    const int commitsBefore = store.CommitCount();
    manager.Save();
    EXPECT_EQ(store.CommitCount(), commitsBefore + 1);
    EXPECT_EQ(store.GetInt("three"), 7);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(GameStateManagerTest, NothingIsWrittenWhileSavesAreHeld)
{
    Engine::Scene& scene = GetScene();
    auto& manager = scene.CreateObject("state").AddComponent<GameStateManager>();
    Counter& counter = scene.CreateObject("one").AddComponent<Counter>("one");
    Step();
    counter.value = 3;
    manager.SetSavesHeld(true);
    manager.Save();
    // While saves are held not even the key appears, so the counter's write is kept from the store
    // and not just its commit.
    EXPECT_FALSE(GetStore().HasKey("one"));
    manager.SetSavesHeld(false);
    manager.Save();
    EXPECT_EQ(GetStore().GetInt("one", 0), 3);
}

// Dies in the middle of a save, as a phone does when its battery runs out.
class Crasher : public GameStateComponent {
public:
    void LoadGameState() override {}
    // SIGKILL cannot be caught, so no handler or destructor gets a chance to finish or undo the
    // save.
    void SaveGameState() override { ::raise(SIGKILL); }
};

TEST_F(GameStateManagerTest, ACrashInTheMiddleOfASaveLeavesThePreviousCompleteSave)
{
    // The path is made before the fork so that both processes know the same file.
    const std::string path = (Testing::MakeTempFolder("crash-save") / "save.db").string();
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto opened = Engine::OpenPreferenceStore(path);
        // The child leaves through _exit so that it does not run the test program's own exit
        // handlers. The code 3 shows up in the parent's message if the store cannot be opened.
        if (!opened.store)
            ::_exit(3);
        // Counters write through the current store. The swap happens in the child's copy of the
        // process, so the parent keeps its own.
        Engine::PreferenceStore::SetCurrent(opened.store.get());
        Engine::Scene& scene = GetScene();
        auto& manager = scene.CreateObject("state").AddComponent<GameStateManager>();
        Counter& first = scene.CreateObject("first").AddComponent<Counter>("first");
        Counter& second = scene.CreateObject("second").AddComponent<Counter>("second");
        first.value = 1;
        second.value = 1;
        manager.Save();
        first.value = 2;
        second.value = 2;
        // Added after the first save, so that one completes with both values at 1 and only the
        // second is cut short.
        scene.CreateObject("crash").AddComponent<Crasher>();
        manager.Save();
        ::_exit(4); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by a signal proves that the child got as far as the crash; an ordinary exit means that
    // it stopped early or that the second save returned.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    auto reopened = Engine::OpenPreferenceStore(path);
    ASSERT_TRUE(reopened.store);
    // Both values have to be 1. A 2 in either would mean that part of the broken save had been
    // kept.
    EXPECT_EQ(reopened.store->GetInt("first"), 1);
    EXPECT_EQ(reopened.store->GetInt("second"), 1);
}

} // namespace
