/*
 * Checks when the runtime calls a component's hooks and what lookups and references see meanwhile.
 * Recorder components append "label:Hook" to a journal that points at the running test's list, so
 * a whole sequence can be compared at once. Tests often clear the list after the setup, leaving
 * only the hooks under test. The later tests turn to references, lookup by name and type, frame
 * time, and pause and quit.
 */
#include "support/RuntimeFixture.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::Component;
using Engine::SceneObject;

// Lets recorders reach the list of the current test without knowing the fixture. Null outside a
// test, in which case nothing is recorded.
std::vector<std::string>* journal = nullptr;

// Records every hook it receives as "name:Hook".
class Recorder : public Component {
public:
    explicit Recorder(std::string label = "r") : label(std::move(label)) {}
    std::string label;
    // Both callbacks run after the hook's own entry is written, so whatever they cause is listed
    // after it.
    std::function<void(Recorder&)> onCreate;
    std::function<void(Recorder&)> onUpdate;

protected:
    void OnCreate() override
    {
        Note("Create");
        if (onCreate)
            onCreate(*this);
    }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override
    {
        Note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void OnLateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    // One hook serves both directions, and the flag decides which entry is written.
    void OnAppPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
    void OnAppQuit() override { Note("Quit"); }

private:
    void Note(const char* hook)
    {
        if (journal)
            journal->push_back(label + ":" + hook);
    }
};

class LifecycleTest : public Testing::RuntimeFixture {
protected:
    LifecycleTest() { journal = &lines; }
    // The list dies before the base fixture does. Clearing the pointer here keeps hooks that run
    // during the teardown from writing into a destroyed vector.
    ~LifecycleTest() override { journal = nullptr; }

    // On an active object the Create hook has already run when this returns, so an onCreate
    // callback set on the result would come too late. Add to an inactive object when that callback
    // is needed.
    Recorder& Add(SceneObject& object, std::string label)
    {
        return object.AddComponent<Recorder>(std::move(label));
    }

    std::vector<std::string> lines;
};

using ::testing::ElementsAre;

TEST_F(LifecycleTest, AddingToActiveObjectCreatesAndEnablesAtOnceAndStartsNextFrame)
{
    SceneObject& object = GetScene().CreateObject("a");
    Add(object, "a");
    EXPECT_THAT(lines, ElementsAre("a:Create", "a:Enable"));
    lines.clear();
    Step();
    EXPECT_THAT(lines, ElementsAre("a:Start", "a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsInTheFollowingFrame)
{
    SceneObject& object = GetScene().CreateObject("a");
    Recorder& first = Add(object, "a");
    bool added = false;
    // The flag limits this to one addition, as the callback runs again in the second frame.
    first.onUpdate = [&](Recorder& self) {
        if (!added) {
            added = true;
            Add(self.GetSceneObject(), "b");
        }
    };
    Step();
    lines.clear();
    Step();
    // Adding b gave it Create and Enable in the first frame, which were cleared. In the next one
    // its Start comes before any Update, even that of the older component.
    EXPECT_THAT(lines, ElementsAre("b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectGetsCreateOnFirstActivationOnly)
{
    SceneObject& object = GetScene().CreateObject("a");
    object.SetActive(false);
    Add(object, "a");
    EXPECT_TRUE(lines.empty());
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    // Create comes with the first activation and is not repeated; later switches give only Disable
    // and Enable.
    EXPECT_THAT(lines, ElementsAre("a:Create", "a:Enable", "a:Disable", "a:Enable"));
}

TEST_F(LifecycleTest, DeactivatingAnAncestorDisablesTheSubtreeAndNoUpdatesRun)
{
    SceneObject& parent = GetScene().CreateObject("p");
    SceneObject& child = GetScene().CreateObject("c", &parent);
    Add(parent, "p");
    Add(child, "c");
    Step();
    lines.clear();
    parent.SetActive(false);
    // The child's own flag is untouched; it counts as inactive only because its parent is.
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());
    Step();
    EXPECT_THAT(lines, ElementsAre("p:Disable", "c:Disable"));
}

TEST_F(LifecycleTest, ParentsAreCreatedBeforeChildrenAndExecutionOrderWins)
{
    // A detached build: the hooks run when the finished tree joins the scene.
    SceneObject& parent = GetScene().CreateObject("p");
    parent.SetActive(false);
    SceneObject& child = GetScene().CreateObject("c", &parent);
    Add(parent, "p");
    Add(child, "c");
    parent.SetActive(true);
    // The parent gets both its hooks before the child gets its first, not Create for the whole
    // tree followed by Enable.
    EXPECT_THAT(lines, ElementsAre("p:Create", "p:Enable", "c:Create", "c:Enable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndNullsRefs)
{
    SceneObject& object = GetScene().CreateObject("a");
    SceneObject& child = GetScene().CreateObject("child", &object);
    Recorder& recorder = Add(child, "c");
    Engine::Ref<Recorder> ref(&recorder);
    Engine::Ref<SceneObject> objectRef(&object);
    Step();
    lines.clear();

    // The component asks for its own parent object to be destroyed in the middle of an update,
    // when removing it at once would pull it from under the running hook.
    recorder.onUpdate = [&](Recorder&) { GetScene().Destroy(object); };
    Step();
    EXPECT_TRUE(ref.IsNull());
    EXPECT_TRUE(objectRef.IsNull());
    // The component still got its update and late update in the frame it was destroyed in.
    EXPECT_THAT(lines, ElementsAre("c:Update", "c:LateUpdate", "c:Disable", "c:Destroy"));
    EXPECT_EQ(GetScene().FindObjectByName("a"), nullptr);
}

TEST_F(LifecycleTest, RefReadsNullAfterSlotReuse)
{
    SceneObject& first = GetScene().CreateObject("first");
    Engine::Ref<SceneObject> stale(&first);
    GetScene().Destroy(first);
    // Destruction takes effect at the end of this frame. The new object may then take the freed
    // slot, and the old reference must not start pointing at it.
    Step();
    SceneObject& second = GetScene().CreateObject("second");
    EXPECT_TRUE(stale.IsNull());
    EXPECT_EQ(Engine::Ref<SceneObject>(&second).Get(), &second);
}

TEST_F(LifecycleTest, LookupsSeeActiveObjectsInHierarchyOrder)
{
    SceneObject& a = GetScene().CreateObject("same");
    // The hierarchy order is same, b, the nested same, hidden. The root is therefore found first
    // by name, and the nested one only while the root is inactive.
    SceneObject& b = GetScene().CreateObject("b");
    SceneObject& nested = GetScene().CreateObject("same", &b);
    SceneObject& hidden = GetScene().CreateObject("hidden");
    Recorder& ra = Add(a, "a");
    Recorder& rb = Add(nested, "n");
    Add(hidden, "h");
    hidden.SetActive(false);

    EXPECT_EQ(GetScene().FindObjectByName("same"), &a);
    a.SetActive(false);
    EXPECT_EQ(GetScene().FindObjectByName("same"), &nested);
    EXPECT_EQ(GetScene().FindObjectByName("hidden"), nullptr);
    a.SetActive(true);
    EXPECT_EQ(GetScene().FindFirst<Recorder>(), &ra);
    EXPECT_THAT(GetScene().FindAll<Recorder>(), ElementsAre(&ra, &rb));
}

// A component base and an interface beside it, and a type with both, for lookups by base type.
class Speaker {
public:
    virtual ~Speaker() = default;
    int volume = 1;
};
class Listener : public Component {
public:
    int ears = 2;
};
// Speaker is the second base, so its part lies at another address than the Component part, and a
// lookup must convert the pointer, not just reinterpret it.
class Chatter final : public Listener, public Speaker {};
class Mute : public Component {};

TEST_F(LifecycleTest, LookupsFindComponentsByTheirOwnTypeAndTheirBasesAlike)
{
    // The scene remembers which component types are which; asking in every order and again must
    // give what a dynamic_cast gives, including an interface beside the component base (at an
    // offset from the object).
    SceneObject& object = GetScene().CreateObject("o");
    Mute& mute = object.AddComponent<Mute>();
    // The second round asks again after the first answer may have been remembered. The null for
    // Speaker belongs to this object's present components and must not last once Chatter is added.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object.FindComponent<Speaker>(), nullptr);
        EXPECT_EQ(object.FindComponent<Mute>(), &mute);
    }
    Chatter& chatter = object.AddComponent<Chatter>();
    SceneObject& child = GetScene().CreateObject("c", &object);
    Listener& listener = child.AddComponent<Listener>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object.FindComponent<Speaker>(), static_cast<Speaker*>(&chatter));
        // Reading the field shows that the pointer really leads to the Speaker part.
        EXPECT_EQ(object.FindComponent<Speaker>()->volume, 1);
        EXPECT_EQ(object.FindComponent<Listener>(), static_cast<Listener*>(&chatter));
        EXPECT_EQ(object.FindComponent<Chatter>(), &chatter);
        EXPECT_EQ(child.FindComponent<Speaker>(), nullptr);
        EXPECT_THAT(GetScene().FindAll<Listener>(), ElementsAre(static_cast<Listener*>(&chatter), &listener));
        // Components come in the order they were added to an object, and those of the child follow
        // the parent's.
        EXPECT_THAT(GetScene().FindAll<Component>(), ElementsAre(&mute, static_cast<Component*>(&chatter), &listener));
    }
}

TEST_F(LifecycleTest, DisablingInOnCreateSkipsEnable)
{
    SceneObject& object = GetScene().CreateObject("a");
    // Inactive while being set up, so that the callback is in place before Create runs.
    object.SetActive(false);
    Recorder& recorder = Add(object, "a");
    recorder.onCreate = [](Recorder& self) { self.GetSceneObject().SetActive(false); };
    object.SetActive(true);
    // Enable is skipped because the object is inactive again when Create returns, and without
    // Enable there is no Disable either.
    EXPECT_THAT(lines, ElementsAre("a:Create"));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, TimeAdvancesByTheFixedFrameTime)
{
    Step();
    EXPECT_EQ(Engine::Time::FrameCount(), 1);
    // The first frame starts at time zero, so frame n starts at (n - 1) / 60 s and frame 61 at 1.0
    // s. The later checks allow a small error for the added-up steps.
    EXPECT_DOUBLE_EQ(Engine::Time::GameTime(), 0.0);
    Step(60);
    EXPECT_EQ(Engine::Time::FrameCount(), 61);
    EXPECT_NEAR(Engine::Time::GameTime(), 1.0, 1e-9);
    EXPECT_NEAR(Engine::Time::FixedTime(), 1.0, 1e-9);
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachLiveComponentsOnly)
{
    Add(GetScene().CreateObject("live"), "live");
    SceneObject& hidden = GetScene().CreateObject("hidden");
    Add(hidden, "hidden");
    // This component was created and enabled, then disabled, so it shows that having once been
    // live is not enough to hear of pause or quit.
    hidden.SetActive(false);
    Step();
    lines.clear();
    GetRuntime().SetAppPaused(true);
    GetRuntime().SetAppPaused(true); // no second pause
    GetRuntime().SetAppPaused(false);
    GetRuntime().Quit();
    // A second quit, like a second pause, must not call the hook again.
    GetRuntime().Quit();
    EXPECT_THAT(lines, ElementsAre("live:Pause", "live:Resume", "live:Quit"));
    EXPECT_TRUE(GetRuntime().IsQuitRequested());
}

} // namespace
