/*
 * Tests the tutorial hints through a small scene. Prefab templates written by the fixture become
 * ProbeHint objects, and Build puts the state manager, the game state manager and the tutorial
 * manager on one object and runs the first frame. From then on the tests drive hints through the
 * tutorial manager and compare three places: the hint, the states in memory and the string in the
 * store. Marking a hint done changes memory only, and a save by the game state manager carries it
 * to the store, so the order of marking, saving and loading matters.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/game_state/GameStateManager.h"
#include "game/tutorial/components/TutorialComponent.h"
#include "game/tutorial/managers/TutorialManager.h"
#include "game/tutorial/managers/TutorialStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Modules::Framework::GameState::Managers::GameStateManager;
using Modules::Game::Tutorial::Components::TutorialComponent;
using Modules::Game::Tutorial::Managers::TutorialManager;
using Modules::Game::Tutorial::Managers::TutorialStateManager;

// A hint that remembers what its creation step found, as the map's hints look up their managers there.
class ProbeHint : public TutorialComponent {
public:
    // Both flags are recorded during creation because a test sees the hint only after Build, when
    // it has already been hidden again.
    bool foundManagerOnCreate = false;
    bool wasActiveOnCreate = false;

protected:
    void OnCreate() override
    {
        // The base step runs first, so the probe records what a derived hint finds once its base
        // has been created.
        TutorialComponent::OnCreate();
        foundManagerOnCreate = tutorialManager.Get() != nullptr;
        wasActiveOnCreate = GetSceneObject().IsActiveInHierarchy();
    }
};

// Runs during static initialization, before any test body, so the type name used in the templates
// is known when prefabs are read.
const bool probeRegistered = [] {
    Engine::RegisterComponent<ProbeHint>("TutorialProbeHint").Base<TutorialComponent>();
    return true;
}();

// The arguments are pasted into the JSON unescaped, so they must not contain quotes or
// backslashes. Without a previous id the field is still written, as an empty string.
std::string HintTemplate(const std::string& name, const std::string& id, const std::string& previous = "")
{
    return R"({"root": {"name": ")" + name + R"(", "components": [{"type": "TutorialProbeHint", "tutorialId": ")" + id +
           R"(", "tutorialIdPrevious": ")" + previous + R"("}]}})";
}

class TutorialFrameworkTest : public Testing::RuntimeFixture {
protected:
    TutorialFrameworkTest()
    {
        (void)probeRegistered;
        // The templates are written before ReloadContent, so that the reload takes them in and
        // Build can load them by path.
        WriteContent("hints/first.prefab.json", HintTemplate("FirstHint", "first"));
        WriteContent("hints/plain.prefab.json", R"({"root": {"name": "NotAHint", "components": []}})");
        WriteContent("hints/second.prefab.json", HintTemplate("SecondHint", "second", "first"));
        ReloadContent();
    }

    // The managers of one scene: the states, the game state manager that loads them on its first
    // frame, and the tutorial manager that creates the hints.
    void Build(const std::vector<std::string>& templates)
    {
        Engine::SceneObject& object = GetScene().CreateObject("Tutorials");
        // The object stays inactive while it is put together, so the template list is complete
        // before the managers become active. The single step then runs the first frame, after
        // which the hints exist.
        object.SetActive(false);
        states = &object.AddComponent<TutorialStateManager>();
        gameState = &object.AddComponent<GameStateManager>();
        manager = &object.AddComponent<TutorialManager>();
        for (const std::string& path : templates)
            manager->tutorialPrefabs.push_back(GetContent().Load<Engine::Prefab>(path));
        object.SetActive(true);
        Step();
    }

    // The index counts created hints, not templates, and at() throws when it is out of range. The
    // unchecked cast holds because the hint templates here all name the probe type.
    ProbeHint& Hint(size_t index) { return static_cast<ProbeHint&>(*manager->tutorials.at(index)); }

    // The marker text keeps a missing key apart from a key that holds an empty string.
    std::string Stored() { return GetStore().FindString(TutorialStateManager::PrefsKey).value_or("<absent>"); }

    // Set by Build and owned by the scene. After DestroyAll they must not be used until Build has
    // run again.
    TutorialStateManager* states = nullptr;
    GameStateManager* gameState = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialFrameworkTest, HintsAreCreatedHiddenInTemplateOrderAfterTheirCreationStepAndATemplateWithoutAHintIsSkipped)
{
    Build({ "hints/first.prefab.json", "hints/plain.prefab.json", "hints/second.prefab.json" });
    // Three templates give two hints, so the second hint comes from the third template. The
    // assertion stops the test before Hint(1) could throw.
    ASSERT_EQ(manager->tutorials.size(), 2u);
    EXPECT_EQ(Hint(0).tutorialId, "first");
    EXPECT_EQ(Hint(1).tutorialId, "second");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Hint(i).foundManagerOnCreate) << i;
        // Being active during creation and invisible afterwards shows that hiding comes after the
        // creation step, not before it.
        EXPECT_TRUE(Hint(i).wasActiveOnCreate) << i;
        EXPECT_FALSE(Hint(i).IsVisible()) << i;
        EXPECT_EQ(Hint(i).GetSceneObject().GetParent(), nullptr) << i;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Missing TutorialComponent: NotAHint"), 1);
    EXPECT_EQ(GetScene().FindObjectByName("NotAHint"), nullptr);
}

TEST_F(TutorialFrameworkTest, OneHintShowsAtATimeAndThePreviousHintGatesTheNext)
{
    Build({ "hints/first.prefab.json", "hints/second.prefab.json" });
    ProbeHint& first = Hint(0);
    ProbeHint& second = Hint(1);
    EXPECT_FALSE(manager->IsAnyTutorialVisible());
    EXPECT_TRUE(first.CheckPrevious()) << "no previous hint";
    EXPECT_FALSE(second.CheckPrevious()) << "the first is not done";

    first.Show();
    EXPECT_TRUE(first.IsVisible());
    EXPECT_TRUE(manager->IsAnyTutorialVisible());

    // Done and visible are separate states: marking records the completion, and Hide clears the
    // screen. Only the completion opens the gate for the second hint, whose previous id is
    // "first".
    manager->MarkDone("first");
    first.Hide();
    EXPECT_FALSE(manager->IsAnyTutorialVisible());
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsPreviousDone());
    EXPECT_TRUE(second.CheckPrevious());
    EXPECT_FALSE(second.IsDone());
}

TEST_F(TutorialFrameworkTest, DoneStatesAreSavedWithTheGameAndSurviveARestartOnlyOnceSaved)
{
    Build({ "hints/first.prefab.json" });
    EXPECT_FALSE(states->IsTutorialDone("first"));
    EXPECT_FALSE(states->IsTutorialDone("never-seen"));

    manager->MarkDone("first");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Tutorial already completed: "), 0) << "a new state";
    manager->MarkDone("first");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Tutorial already completed: first"), 1);
    // The repeated mark only warned; it did not add a second entry for the same id.
    ASSERT_EQ(states->tutorialStateCollection.items.size(), 1u);
    EXPECT_EQ(Stored(), "<absent>") << "only a save of all game state writes it";

    gameState->Save();
    EXPECT_EQ(Stored(), R"({"items":[{"tutorialId":"first","done":true}]})");

    // The developer reset: the states are forgotten and read again from the store.
    states->ResetCollection();
    EXPECT_FALSE(states->IsTutorialDone("first"));
    states->LoadGameState();
    EXPECT_TRUE(states->IsTutorialDone("first"));
}

TEST_F(TutorialFrameworkTest, StoredStatesOfAnyOtherShapeAreWarnedAboutAndEveryHintCountsAsNotDone)
{
    // The cases go from unreadable text through a wrong root and a wrong list to wrong member
    // types inside an otherwise good entry. Each must leave the collection empty.
    for (const char* stored : { "not json", "[]", "null", R"({"items": 3})", R"({"items": [{"tutorialId": 5, "done": true}]})",
                                R"({"items": [{"tutorialId": "first", "done": "yes"}]})" }) {
        SCOPED_TRACE(stored);
        // The step lets the destruction finish, and the log is cleared after it, so the count of
        // one warning belongs to this case alone. The string must be stored before Build, whose
        // first frame reads it.
        GetScene().DestroyAll();
        Step();
        log.Clear();
        GetStore().SetString(TutorialStateManager::PrefsKey, stored);
        Build({ "hints/first.prefab.json" });
        EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to deserialize tutorialstates"), 1);
        EXPECT_FALSE(states->IsTutorialDone("first"));
        EXPECT_FALSE(Hint(0).IsDone());
        EXPECT_TRUE(states->tutorialStateCollection.items.empty());
    }
    // Extra members and unknown hints are read without complaint.
    GetScene().DestroyAll();
    Step();
    log.Clear();
    GetStore().SetString(TutorialStateManager::PrefsKey,
                         R"({"items": [{"tutorialId": "old", "done": true}, {"tutorialId": "first", "done": true, "extra": 1}]})");
    Build({ "hints/first.prefab.json" });
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(Hint(0).IsDone());
}

} // namespace
