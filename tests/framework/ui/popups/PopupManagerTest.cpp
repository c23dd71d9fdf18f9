/*
 * Drives the popup manager with real scene objects: the tests show and hide popups by id, then
 * step frames to watch the slides, the events, the live list and the destruction. The fixture
 * writes small prefabs that differ in wrapper, slide settings and stacking, and a manager prefab
 * that lists them. Show creates a popup at once, its slide runs over the following frames, and a
 * hidden popup's object goes at the end of a frame. The number of frames stepped before a check is
 * therefore part of the check, at 60 frames a second.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/popups/PopupArgs.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "framework/ui/popups/PopupManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Framework::UI::Popups::PopupArgs;
using Framework::UI::Popups::PopupBehaviour;
using Framework::UI::Popups::PopupManager;

struct NoteArgs : PopupArgs {
    std::string note;
};

// Notes when Init and the first frame happen, and what Init was given.
class TestPopup : public PopupBehaviour {
public:
    int initCount = 0;
    // Both frame numbers begin at -1, so a test can tell "has not happened yet" from a real frame.
    int64_t initFrame = -1;
    int64_t startFrame = -1;
    std::shared_ptr<PopupArgs> received;

    void Init(std::shared_ptr<PopupArgs> args) override
    {
        // The base gets args before they are moved from below; in the other order it would receive
        // an empty pointer.
        PopupBehaviour::Init(args);
        ++initCount;
        initFrame = Engine::Time::FrameCount();
        received = std::move(args);
    }

    // Run-time listeners left on the three channels once the base destruction step ran.
    static inline size_t listenersAfterDestroy = 99;

protected:
    void OnStart() override
    {
        startFrame = Engine::Time::FrameCount();
        PopupBehaviour::OnStart();
    }
    void OnDestroy() override
    {
        // The base step has to run first, since the sum below measures what it leaves subscribed.
        // The sum goes into a static because the popup object no longer exists when the test reads
        // it.
        PopupBehaviour::OnDestroy();
        listenersAfterDestroy = onStartComplete.RuntimeListenerCount() + onShowComplete.RuntimeListenerCount() +
                                onHideComplete.RuntimeListenerCount();
    }
};

class PopupManagerTest : public Testing::RuntimeFixture {
protected:
    // Runs once, ahead of the first fixture, because the prefabs written in the constructor refer
    // to the component by the name "TestPopup".
    static void SetUpTestSuite() { Engine::RegisterComponent<TestPopup>("TestPopup").Base<PopupBehaviour>(); }

    PopupManagerTest()
    {
        Step(1);
        // settings: the default slide (0.8 s OutBounce in, 0.5 s InBounce out) of a window 50 px up.
        WriteContent("popups/settings.prefab.json", R"({"root": {"name": "Settings",
            "components": [{"type": "TestPopup", "popupId": "settings", "wrapper": "@window"}],
            "children": [{"name": "Window", "id": "window", "position": [0, 50, 0]}]}})");
        // plain and toast: no wrapper, so they come and go at once; toasts stack.
        WriteContent("popups/plain.prefab.json",
                     R"({"root": {"name": "Plain", "components": [{"type": "TestPopup", "popupId": "plain"}]}})");
        WriteContent("popups/toast.prefab.json", R"({"root": {"name": "Toast",
            "components": [{"type": "PopupBehaviour", "popupId": "toast", "allowMultiple": true}]}})");
        // stack: stacks, with authored slide times and easings.
        WriteContent("popups/stack.prefab.json", R"({"root": {"name": "Stack",
            "components": [{"type": "PopupBehaviour", "popupId": "stack", "allowMultiple": true, "wrapper": "@panel",
                            "showAnimationDuration": 0.5, "easeShow": "OutQuad",
                            "hideAnimationDuration": 0.25, "easeHide": "Linear"}],
            "children": [{"name": "Panel", "id": "panel"}]}})");
        // A template with no popup component. The manager lists it first, so a lookup of any other
        // id has to get past an entry that has none.
        WriteContent("popups/junk.prefab.json", R"({"root": {"name": "Junk"}})");
        WriteContent("popups/manager.prefab.json", R"({"root": {"name": "Popups",
            "components": [{"type": "PopupManager", "popupPrefabs": ["popups/junk.prefab.json",
                "popups/settings.prefab.json", "popups/plain.prefab.json", "popups/toast.prefab.json",
                "popups/stack.prefab.json"]}]}})");
        manager = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("popups/manager.prefab.json")).FindComponent<PopupManager>();
        // Collects the announced ids in order. A refused or unknown popup must add nothing here.
        subscriptions.push_back(manager->onShowPopup.Subscribe([this](const auto& event) { shown.push_back(event.popupId); }));
    }

    static float WorldY(const Engine::SceneObject& object) { return object.GetTransform().GetPosition().y; }
    static float Height() { return static_cast<float>(Engine::Screen::GetHeight()); }

    // Counts a popup's show and hide completions.
    struct Counts {
        int shown = 0;
        int hidden = 0;
    };
    // The listeners hold a reference to counts while the subscriptions stay in the fixture, so the
    // caller must keep counts alive for as long as it steps frames.
    void Watch(PopupBehaviour& popup, Counts& counts)
    {
        subscriptions.push_back(popup.onShowComplete.Subscribe([&counts](PopupBehaviour* const&) { ++counts.shown; }));
        subscriptions.push_back(popup.onHideComplete.Subscribe([&counts](PopupBehaviour* const&) { ++counts.hidden; }));
    }

    PopupManager* manager = nullptr;
    std::vector<std::string> shown;
    std::vector<Engine::Subscription> subscriptions;
};

// Follows one slide-in from Show to its completion. The first step starts the popup and places the
// window; the 0.8 s slide then takes 48 frames.
TEST_F(PopupManagerTest, ShowInitsAtOnceAndSlidesInFromTheNextFrame)
{
    auto args = std::make_shared<NoteArgs>();
    manager->Show("settings", args);

    auto* popup = dynamic_cast<TestPopup*>(manager->Find("settings"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->initCount, 1);
    // Compares the pointers, so Init must have been given the very object passed to Show, not a
    // copy.
    EXPECT_EQ(popup->received, args);
    EXPECT_EQ(popup->initFrame, Engine::Time::FrameCount());
    EXPECT_EQ(popup->startFrame, -1); // Init comes before the popup's first frame
    EXPECT_EQ(popup->GetSceneObject().GetParent(), nullptr);
    EXPECT_THAT(shown, ::testing::ElementsAre("settings"));
    EXPECT_TRUE(manager->IsVisible("settings"));
    EXPECT_TRUE(manager->IsAnyPopupVisible());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Popup prefab found: settings (popups/settings.prefab.json)"));

    Engine::SceneObject& window = *popup->wrapper;
    // Still the authored height: Show alone does not move the window, the popup's first frame
    // does.
    EXPECT_FLOAT_EQ(WorldY(window), 50.0f);
    Counts counts;
    Watch(*popup, counts);
    std::vector<PopupBehaviour*> started;
    const Engine::Subscription startListener = popup->onStartComplete.Subscribe([&](PopupBehaviour* const& p) { started.push_back(p); });

    Step(1);
    EXPECT_EQ(popup->startFrame, popup->initFrame + 1);
    EXPECT_THAT(started, ::testing::ElementsAre(popup));
    EXPECT_FLOAT_EQ(WorldY(window), 1.2f * Height()); // placed above, the slide starts next frame

    StepSeconds(0.4);
    // Half of 0.8 s has passed. The window has covered 0.765625 of the way from 864 (1.2 times a
    // screen height of 720) down to 50, which puts it at about 240.78.
    EXPECT_NEAR(WorldY(window), 864.0f + (50.0f - 864.0f) * 0.765625f, 1e-2f); // OutBounce(0.5)
    // 23 more frames after the first 24, one short of the 48 the slide needs, so the completion
    // can be pinned to a single frame.
    StepSeconds(0.4 - 1.0 / 60.0);
    EXPECT_EQ(counts.shown, 0);
    Step(1);
    EXPECT_EQ(counts.shown, 1);
    EXPECT_NEAR(WorldY(window), 50.0f, 1e-3f);
}

TEST_F(PopupManagerTest, HideSlidesOutAndTheManagerDestroysThePopupAfterwards)
{
    manager->Show("settings");
    // A Ref reads null once its object is destroyed, which lets the test check the destruction; a
    // raw pointer would just dangle.
    Engine::Ref<PopupBehaviour> popup = manager->Find("settings");
    Counts counts;
    Watch(*popup, counts);
    // 60 frames are more than the first frame plus the 48 of the slide, so the popup is at rest
    // before it is hidden.
    StepSeconds(1.0);
    ASSERT_EQ(counts.shown, 1);
    Engine::SceneObject& window = *popup->wrapper;

    manager->Hide("settings");
    StepSeconds(0.25);
    // The way out leads from 50 to twice the screen height, 1440. InBounce(0.5) is 1 - 0.765625 =
    // 0.234375, so halfway through the window is at about 375.78.
    EXPECT_NEAR(WorldY(window), 50.0f + (2.0f * Height() - 50.0f) * 0.234375f, 1e-2f); // InBounce(0.5)
    // A popup that is sliding out still counts as visible; it leaves the list when the slide
    // completes.
    EXPECT_TRUE(manager->IsVisible("settings"));
    StepSeconds(0.25 - 1.0 / 60.0);
    EXPECT_TRUE(manager->IsAnyPopupVisible());
    Step(1);
    EXPECT_EQ(counts.hidden, 1);
    EXPECT_FALSE(manager->IsVisible("settings"));
    EXPECT_FALSE(manager->IsAnyPopupVisible());
    EXPECT_TRUE(popup.IsNull()); // destroyed at the end of that frame
    EXPECT_EQ(GetScene().FindObjectByName("Settings"), nullptr);
}

TEST_F(PopupManagerTest, HidingAgainWhileSlidingOutEndsOnce)
{
    manager->Show("settings");
    PopupBehaviour* popup = manager->Find("settings");
    Counts counts;
    Watch(*popup, counts);
    StepSeconds(1.0);
    manager->Hide("settings");
    Step(6);
    manager->Hide("settings");
    // The 6 frames above and these 24 make up the 0.5 s counted from the first Hide, so the second
    // call must not push the end back.
    StepSeconds(0.5 - 0.1);
    EXPECT_EQ(counts.hidden, 1);
    EXPECT_FALSE(manager->IsAnyPopupVisible());
    // Long enough for a slide begun by the second Hide to finish as well; a second completion
    // would show up here.
    StepSeconds(0.5);
    EXPECT_EQ(counts.hidden, 1);
}

TEST_F(PopupManagerTest, ShowingAgainMidSlideStillEndsWhereTheWrapperBegan)
{
    manager->Show("settings");
    PopupBehaviour* popup = manager->Find("settings");
    StepSeconds(0.3);
    popup->Show(); // a second slide-in while the first is under way
    StepSeconds(1.0);
    // The target stays the authored 50. Had the second Show taken the window's height at 0.3 s as
    // its resting place, the window would stop there instead.
    EXPECT_NEAR(WorldY(*popup->wrapper), 50.0f, 1e-3f);
}

TEST_F(PopupManagerTest, TheSlideScalesWithTheScreenHeight)
{
    Engine::Screen::SetSize(1000, 500);
    manager->Show("settings");
    PopupBehaviour* popup = manager->Find("settings");
    Step(1);
    // The starting height is 1.2 times the current screen height: 1.2 * 500 = 600.
    EXPECT_FLOAT_EQ(WorldY(*popup->wrapper), 600.0f);
    // The size is set through a static call and not on the fixture, so the test puts the design
    // size back. The check above is an EXPECT, so a failure there does not skip this line.
    Engine::Screen::SetSize(Engine::Screen::DesignWidth, Engine::Screen::DesignHeight);
}

TEST_F(PopupManagerTest, ASecondCopyIsRefusedUnlessTheTemplateAllowsMultiples)
{
    manager->Show("settings");
    manager->Show("settings");
    // The refused call adds no popup and, as checked below, raises no onShowPopup; its one trace
    // is the warning.
    EXPECT_EQ(manager->GetPopups().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Allow multiple popups == false: settings"), 1);
    EXPECT_THAT(shown, ::testing::ElementsAre("settings"));

    manager->Show("stack");
    manager->Show("stack");
    const std::vector<PopupBehaviour*> popups = manager->GetPopups();
    ASSERT_EQ(popups.size(), 3u);
    // The three live popups are settings and two stacks. Taken in show order, Find gives the
    // earlier of the two copies.
    EXPECT_EQ(manager->Find("stack"), popups[1]);
    EXPECT_TRUE(manager->AllowMultiple("stack"));
    EXPECT_FALSE(manager->AllowMultiple("settings"));
    EXPECT_FALSE(manager->AllowMultiple("nope"));
}

TEST_F(PopupManagerTest, AnUnknownIdShowsNothing)
{
    manager->Show("nope");
    manager->Show(""); // the template without a popup has no id at all
    EXPECT_FALSE(manager->IsAnyPopupVisible());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Popup prefab not found: nope"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Popup prefab not found: "));
    EXPECT_EQ(manager->FindPrefab("nope"), nullptr);
    EXPECT_EQ(manager->FindPrefab("stack")->GetPath(), "popups/stack.prefab.json");

    // Drops the warnings from the Show calls, so the empty log below speaks for Hide alone: an id
    // with no live popup is passed over silently.
    log.Clear();
    manager->Hide("nope");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PopupManagerTest, APopupWithoutWrapperShowsOnItsFirstFrameAndLeavesTheListAtHide)
{
    manager->Show("plain");
    auto* popup = dynamic_cast<TestPopup*>(manager->Find("plain"));
    ASSERT_NE(popup, nullptr);
    Counts counts;
    Watch(*popup, counts);
    Engine::Ref<PopupBehaviour> handle = popup;
    Step(1);
    EXPECT_EQ(counts.shown, 1);

    manager->Hide("plain");
    // With no wrapper there is no slide to wait for, so the completion is raised inside Hide
    // itself, before any frame is stepped.
    EXPECT_EQ(counts.hidden, 1);
    EXPECT_FALSE(manager->IsVisible("plain"));
    EXPECT_TRUE(manager->GetPopups().empty());
    EXPECT_FALSE(handle.IsNull()); // the object goes at the end of the frame
    Step(1);
    EXPECT_TRUE(handle.IsNull());
}

TEST_F(PopupManagerTest, HideAllHidesEveryPopupThatWasLive)
{
    for (int i = 0; i < 3; ++i)
        manager->Show("toast");
    manager->Show("plain");
    // Four entries are enough to expose a loop that walks the list while it shrinks: going by
    // index it would hide the first and third and leave two behind.
    ASSERT_EQ(manager->GetPopups().size(), 4u);
    // Each of these leaves the list during its own Hide.
    manager->HideAll();
    EXPECT_TRUE(manager->GetPopups().empty());
    EXPECT_FALSE(manager->IsAnyPopupVisible());
}

TEST_F(PopupManagerTest, AnyPopupStaysVisibleUntilTheLastSlideOutHasFinished)
{
    manager->Show("settings");
    manager->Show("stack");
    manager->Show("plain");
    StepSeconds(1.0);
    manager->HideAll();
    EXPECT_EQ(manager->GetPopups().size(), 2u); // the plain one went at once
    // The stack prefab sets a slide-out of 0.25 s against the default 0.5 s, so after these 15
    // frames just the settings popup is still on its way.
    StepSeconds(0.25);
    EXPECT_FALSE(manager->IsVisible("stack"));
    EXPECT_TRUE(manager->IsVisible("settings"));
    EXPECT_TRUE(manager->IsAnyPopupVisible());
    StepSeconds(0.25);
    EXPECT_FALSE(manager->IsAnyPopupVisible());
}

TEST_F(PopupManagerTest, AuthoredSlideSettingsReplaceTheDefaults)
{
    manager->Show("stack");
    PopupBehaviour* stack = manager->Find("stack");
    // The stack prefab writes these fields itself. The settings prefab leaves them out, so the
    // values checked for it further down are the defaults of the class.
    EXPECT_FLOAT_EQ(stack->showAnimationDuration, 0.5f);
    EXPECT_EQ(stack->easeShow, Engine::Easing::OutQuad);
    EXPECT_EQ(stack->easeHide, Engine::Easing::Linear);
    manager->Show("settings");
    PopupBehaviour* settings = manager->Find("settings");
    EXPECT_FLOAT_EQ(settings->showAnimationDuration, 0.8f);
    EXPECT_FLOAT_EQ(settings->hideAnimationDuration, 0.5f);
    EXPECT_EQ(settings->easeShow, Engine::Easing::OutBounce);
    EXPECT_EQ(settings->easeHide, Engine::Easing::InBounce);
    EXPECT_FALSE(settings->allowMultiple);
}

TEST_F(PopupManagerTest, ADestroyedPopupDropsItsListenersAndLeavesTheList)
{
    manager->Show("plain");
    PopupBehaviour* popup = manager->Find("plain");
    Counts counts;
    Watch(*popup, counts);
    EXPECT_EQ(popup->onHideComplete.RuntimeListenerCount(), 2u); // the manager's and ours
    // The static keeps its value from one test to the next. Resetting it to 99 means that a 0
    // below must come from this popup's OnDestroy.
    TestPopup::listenersAfterDestroy = 99;
    GetScene().Destroy(popup->GetSceneObject());
    Step(1);
    EXPECT_EQ(TestPopup::listenersAfterDestroy, 0u);
    EXPECT_FALSE(manager->IsAnyPopupVisible()); // its entry reads null
    // Destroying the object directly is not a hide, so the hide completion is not raised.
    EXPECT_EQ(counts.hidden, 0);
}

} // namespace
