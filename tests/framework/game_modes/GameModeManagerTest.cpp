/*
 * Checks how GameModeManager builds modes from prefab files, picks the first one to activate and
 * switches between them. Tests write mode files with WriteMode, then call Build, which writes a
 * manager prefab over them, instantiates it and runs one frame. Activations reported by the modes
 * and events raised by the manager land in one shared list, so their relative order can be
 * compared. The parameterized tests at the end run the same set-up with a start mode in the
 * runtime options.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/game_modes/GameModeSwitcher.h"

#include <gmock/gmock.h>
#include <vector>

namespace {

using namespace Modules::Framework::GameModes;
using ::testing::ElementsAre;

// Modes are created from prefabs and cannot be handed the fixture's list, so they reach it through
// this pointer. It is null outside a test.
std::vector<std::string>* journal = nullptr;

// A mode that forwards to another one from inside its activation, as the consent gate does.
class ForwardingMode : public GameModeBehaviour {
public:
    // Empty means that the mode stays active and forwards nowhere.
    std::string forwardTo;
    void Activate(std::shared_ptr<GameModeArgs> args) override
    {
        GameModeBehaviour::Activate(args);
        if (journal)
            journal->push_back("activate " + gameModeId);
        // The switch runs inside the outer SwitchTo, which has not returned yet. The manager has
        // to be in the same scene as the mode, as the result of the search is used directly.
        if (!forwardTo.empty())
            GetScene().FindFirst<GameModeManager>()->SwitchTo(forwardTo);
    }
    static void Reflect(Engine::TypeBuilder<ForwardingMode>& type) { type.Field("forwardTo", &ForwardingMode::forwardTo); }
};

class GameModeManagerTest : public Testing::RuntimeFixture {
protected:
    static void SetUpTestSuite()
    {
        // The type name has to be registered before a prefab that uses it is loaded. StartModeTest
        // inherits this step, so it runs for that suite too.
        Engine::RegisterComponent<ForwardingMode>("TestForwardingMode").Base<GameModeBehaviour>();
    }

    explicit GameModeManagerTest(Engine::RuntimeOptions options = {}) : RuntimeFixture(std::move(options))
    {
        journal = &events;
    }
    // The list is destroyed before the base fixture, so the pointer is cleared first and a mode
    // activated during the teardown has nothing to write to.
    ~GameModeManagerTest() override { journal = nullptr; }

    // Writes "modes/<id>.prefab.json" with a single root named after the id. The values are pasted
    // into the JSON unescaped, so an id must not contain quotes or backslashes.
    void WriteMode(const std::string& id, const std::string& forwardTo = "")
    {
        WriteContent("modes/" + id + ".prefab.json",
                     R"({"root": {"name": ")" + id + R"(", "components": [{"type": "TestForwardingMode", "gameModeId": ")" +
                         id + R"(", "forwardTo": ")" + forwardTo + R"("}]}})");
    }

    // Builds a manager over the given mode files and lets its first frame run.
    GameModeManager& Build(const std::string& defaultId, std::vector<std::string> files)
    {
        // Joins the paths into a quoted JSON list, such as "a", "b"; no files give an empty list.
        std::string list;
        for (const std::string& file : files)
            list += (list.empty() ? "\"" : ", \"") + file + "\"";
        WriteContent("manager.prefab.json", R"({"root": {"name": "Modes", "components": [{"type": "GameModeManager",
            "defaultGameModeId": ")" + defaultId +
                                                R"(", "gameModePrefabs": [)" + list + "]}]}}");
        // The content is reloaded after the files are written, so the mode files have to be
        // written before Build is called.
        auto prefab = ReloadContent().Load<Engine::Prefab>("manager.prefab.json");
        GameModeManager& manager = *GetScene().Instantiate(*prefab).FindComponent<GameModeManager>();
        // The subscriptions have to be in place before Step, because the first frame already
        // switches to the default mode and its events would be missed.
        subscriptions.push_back(manager.onActivate.Subscribe([this](const auto& e) { events.push_back("onActivate " + e.gameModeId); }));
        subscriptions.push_back(manager.onDeactivate.Subscribe([this](const auto& e) { events.push_back("onDeactivate " + e.gameModeId); }));
        subscriptions.push_back(manager.onChange.Subscribe([this](const auto& e) {
            events.push_back("onChange " + e.gameModeIdPrevious + ">" + e.gameModeIdCurrent);
        }));
        Step();
        return manager;
    }

    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(GameModeManagerTest, BuildsEveryModeInactiveAndSwitchesToTheDefault)
{
    WriteMode("main");
    WriteMode("merge");
    GameModeManager& manager = Build("main", { "modes/main.prefab.json", "modes/merge.prefab.json" });
    ASSERT_EQ(manager.GetGameModes().size(), 2u);
    EXPECT_EQ(manager.FindActiveGameMode(), manager.FindById("main"));
    EXPECT_FALSE(manager.FindById("merge")->IsActive());
    // The mode's own Activate runs before the manager's events. The id before ">" is empty, as no
    // mode was active.
    EXPECT_THAT(events, ElementsAre("activate main", "onActivate main", "onChange >main"));
}

TEST_F(GameModeManagerTest, SwitchingToTheActiveModeActivatesItAgainWithoutDeactivation)
{
    WriteMode("main");
    GameModeManager& manager = Build("main", { "modes/main.prefab.json" });
    events.clear();
    manager.SwitchTo("main");
    // A repeated switch looks like a first one: there is no onDeactivate, and the previous id is
    // empty rather than "main".
    EXPECT_THAT(events, ElementsAre("activate main", "onActivate main", "onChange >main"));
}

TEST_F(GameModeManagerTest, SwitchingToAnUnknownIdLeavesNoModeActive)
{
    WriteMode("main");
    GameModeManager& manager = Build("main", { "modes/main.prefab.json" });
    events.clear();
    manager.SwitchTo("nowhere");
    // The old mode is deactivated even though no new one is found, and the empty id after ">"
    // tells listeners that none is active.
    EXPECT_THAT(events, ElementsAre("onDeactivate main", "onChange main>"));
    EXPECT_EQ(manager.FindActiveGameMode(), nullptr);
}

TEST_F(GameModeManagerTest, NestedSwitchFromActivateRunsInnerSwitchFirst)
{
    WriteMode("gate", "login");
    WriteMode("login");
    GameModeManager& manager = Build("gate", { "modes/gate.prefab.json", "modes/login.prefab.json" });
    // The gate already counts as active when it forwards, so the inner switch deactivates it and
    // runs to its end, up to "onChange gate>login". Only then does the outer switch go on and
    // raise its own two events. The last onChange therefore names the gate while login is the
    // active mode.
    EXPECT_THAT(events, ElementsAre("activate gate", "onDeactivate gate", "activate login", "onActivate login",
                                    "onChange gate>login", "onActivate gate", "onChange >gate"));
    EXPECT_EQ(manager.FindActiveGameMode()->gameModeId, "login");
}

TEST_F(GameModeManagerTest, TemplatesWithoutAModeAreSkippedWithAWarning)
{
    WriteMode("main");
    WriteContent("modes/plain.prefab.json", R"({"root": {"name": "Plain"}})");
    // The plain template comes first to show that skipping it does not stop the ones after it from
    // being built. The warning carries the name of its root object.
    GameModeManager& manager = Build("main", { "modes/plain.prefab.json", "modes/main.prefab.json" });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Missing GameModeBehaviour: Plain"));
    EXPECT_EQ(manager.GetGameModes().size(), 1u);
}

TEST_F(GameModeManagerTest, EmptyListOrUnknownDefaultSwitchesNothingSilently)
{
    // With no modes, the default id "main" matches nothing, and this counts as a quiet no-op, not
    // an error.
    GameModeManager& manager = Build("main", {});
    EXPECT_TRUE(manager.GetGameModes().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(GameModeManagerTest, DuplicateIdsFindTheFirstInBuildOrder)
{
    WriteMode("main");
    GameModeManager& manager = Build("main", { "modes/main.prefab.json", "modes/main.prefab.json" });
    ASSERT_EQ(manager.GetGameModes().size(), 2u);
    // Both copies are built, but a lookup by id stops at the first, so the second cannot be
    // reached by its id and stays inactive.
    EXPECT_EQ(manager.FindById("main"), manager.GetGameModes()[0]);
    EXPECT_FALSE(manager.GetGameModes()[1]->IsActive());
}

TEST_F(GameModeManagerTest, ASwitcherLetsAuthoredControlsChangeTheMode)
{
    WriteMode("main");
    WriteMode("merge");
    GameModeManager& manager = Build("main", { "modes/main.prefab.json", "modes/merge.prefab.json" });
    auto& switcher = GetScene().CreateObject("button").AddComponent<GameModeSwitcher>();
    // Switch uses the id stored in the component, while SwitchToMode takes one with the call. The
    // switcher is given no manager, so it has to find it by itself.
    switcher.gameModeId = "merge";
    switcher.Switch();
    EXPECT_EQ(manager.FindActiveGameMode()->gameModeId, "merge");
    switcher.SwitchToMode("main");
    EXPECT_EQ(manager.FindActiveGameMode()->gameModeId, "main");
}

// The tester's start mode belongs to the run: it replaces the default when such a mode exists; one
// that does not exist fails the run, naming the modes there are.
struct StartModeCase {
    // An empty id stands for a run without a start mode, so the default applies.
    const char* startModeId;
    const char* expectedMode;
};

Engine::RuntimeOptions WithStartMode(const char* startModeId)
{
    Engine::RuntimeOptions options;
    options.startModeId = startModeId;
    return options;
}

class StartModeTest : public GameModeManagerTest, public ::testing::WithParamInterface<StartModeCase> {
protected:
    // The options have to go through the constructor, as the base fixture takes them when it is
    // built, before the test body runs.
    StartModeTest() : GameModeManagerTest(WithStartMode(GetParam().startModeId)) {}
};

TEST_P(StartModeTest, TheRunsStartModeReplacesTheDefaultWhenItExists)
{
    WriteMode("main");
    WriteMode("merge");
    GameModeManager& manager = Build("main", { "modes/main.prefab.json", "modes/merge.prefab.json" });
    EXPECT_EQ(manager.FindActiveGameMode()->gameModeId, GetParam().expectedMode);
    // The first activation is already the expected mode, so the default is not activated and then
    // replaced.
    EXPECT_EQ(events.front(), std::string("activate ") + GetParam().expectedMode);
    // An unknown start mode still activates the default, but it also records a failure and asks
    // the run to quit. The message lists the mode ids in build order.
    const bool isUnknown = std::string(GetParam().startModeId) == "nowhere";
    EXPECT_EQ(GetRuntime().FindFailure(),
              isUnknown ? std::optional<std::string>("--start-mode: \"nowhere\" is not a game mode (the modes are main, merge)")
                        : std::nullopt);
    EXPECT_EQ(GetRuntime().IsQuitRequested(), isUnknown);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartModeTest,
                         ::testing::Values(StartModeCase{ "merge", "merge" }, StartModeCase{ "", "main" },
                                           StartModeCase{ "nowhere", "main" }));

} // namespace
