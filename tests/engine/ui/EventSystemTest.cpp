/*
 * Simulates pointers over overlapping boxes and checks which object receives down, up and click,
 * and whether the pointer counts as being over the UI. Recorder components write what they receive
 * into a journal that belongs to the running test, and the tests compare its exact order. New
 * boxes are followed by a Step before they are used, and pointer input takes effect in the next
 * frame. The closing tests cover timing: the answer must be ready before other components update,
 * and switching the system off must end a press.
 */
#include "support/UiFixture.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::EventSystem;
using Engine::Input;
using Engine::PointerEventData;

// Points to the running test's list, so recorders on any object can reach it. It is set by the
// fixture, and a recorder must not receive events while it is null.
std::vector<std::string>* journal = nullptr;

// Notes every pointer event it receives as "object:event".
class PointerRecorder : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

private:
    void Note(const char* event) { journal->push_back(GetSceneObject().GetName() + ":" + event); }
};

class EventSystemTest : public Testing::UiFixture {
protected:
    EventSystemTest() { journal = &events; }
    // The list dies with the fixture, so the pointer to it must not outlast the test.
    ~EventSystemTest() override { journal = nullptr; }

    // Adds a box that records its own events. It does not step a frame; callers do so once all
    // their boxes are in place.
    Engine::Image& AddTarget(const std::string& name, glm::vec2 centre, glm::vec2 size,
                             Engine::SceneObject* parent = nullptr)
    {
        Engine::Image& image = AddBox(name, centre, size, parent);
        image.GetSceneObject().AddComponent<PointerRecorder>();
        return image;
    }

    std::vector<std::string> events;
};

TEST_F(EventSystemTest, TheTopmostTargetReceivesTheClick)
{
    AddTarget("back", { 640, 360 }, { 300, 300 });
    // Covers x from 650 to 750, inside the back box's 490 to 790. A tap at 700 hits both and must
    // reach only the front one, while one at 550 hits the back alone.
    AddTarget("front", { 700, 360 }, { 100, 100 }); // a later sibling: drawn on top
    Step();

    Tap({ 700, 360 });
    EXPECT_THAT(events, testing::ElementsAre("front:down", "front:up", "front:click"));

    events.clear();
    Tap({ 550, 360 }); // only the back box is there
    EXPECT_THAT(events, testing::ElementsAre("back:down", "back:up", "back:click"));
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverLaterCanvases)
{
    canvas->SetSortingOrder(5);
    AddTarget("onHighCanvas", { 640, 360 }, { 100, 100 });
    Engine::SceneObject& lowObject = GetScene().CreateObject("LowCanvas");
    // This canvas is created later, which would put it on top among equals, but its order 1 loses
    // to the 5 of the first canvas.
    lowObject.AddComponent<Engine::Canvas>().SetSortingOrder(1);
    Engine::SceneObject& low = GetScene().CreateObject("onLowCanvas", &lowObject);
    low.AddComponent<Engine::RectTransform>().SetSizeDelta({ 100, 100 });
    low.AddComponent<Engine::Image>();
    low.AddComponent<PointerRecorder>();
    Step();

    Tap({ 640, 360 });
    EXPECT_THAT(events, testing::ElementsAre("onHighCanvas:down", "onHighCanvas:up", "onHighCanvas:click"));
    // Both boxes lie under the point, so the lower one lost because of the order and not because
    // it was missed.
    EXPECT_EQ(EventSystem::RaycastAll({ 640, 360 }).size(), 2u);
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameTarget)
{
    AddTarget("left", { 400, 360 }, { 100, 100 });
    AddTarget("right", { 800, 360 }, { 100, 100 });
    Step();

    // Pressed on the left box and released on the right one. The pressed target still gets its up
    // so that it can leave its pressed state, but neither box gets a click.
    Tap({ 400, 360 }, { 800, 360 });
    EXPECT_THAT(events, testing::ElementsAre("left:down", "left:up")) << "up goes to the pressed target, no click";

    events.clear();
    Tap({ 100, 100 }, { 800, 360 });
    EXPECT_THAT(events, testing::IsEmpty()) << "a press on nothing clicks nothing on release";

    events.clear();
    // Both points lie within the left box, which covers x from 350 to 450 and y from 310 to 410,
    // so a drag of 30 pixels over several frames still ends in a click.
    Input::PointerDown(390, 350);
    Step();
    Input::PointerMove(420, 380);
    Step(3);
    Input::PointerUp(420, 380);
    Step();
    EXPECT_THAT(events, testing::ElementsAre("left:down", "left:up", "left:click")) << "moving within it still clicks";
}

TEST_F(EventSystemTest, EventsBubbleFromAChildToTheNearestHandler)
{
    Engine::Image& button = AddTarget("button", { 640, 360 }, { 200, 80 });
    // The icon has no recorder. The raycast returns it as the topmost graphic, while the events
    // climb to its parent, the nearest object that handles them.
    Engine::Image& icon = AddBox("icon", { 0, 0 }, { 40, 40 }, &button.GetSceneObject());
    Step();

    Tap({ 640, 360 });
    EXPECT_THAT(events, testing::ElementsAre("button:down", "button:up", "button:click"));
    EXPECT_EQ(EventSystem::Raycast({ 640, 360 }), &icon);
}

TEST_F(EventSystemTest, GraphicsThatAreNoRaycastTargetLetThePointerThrough)
{
    AddTarget("under", { 640, 360 }, { 200, 200 });
    Engine::Image& glass = AddTarget("glass", { 640, 360 }, { 200, 200 });
    // The glass could record events and lies on top, but it is skipped by the raycast, so the box
    // below gets the whole tap.
    glass.SetRaycastTarget(false);
    Step();

    Tap({ 640, 360 });
    EXPECT_THAT(events, testing::ElementsAre("under:down", "under:up", "under:click"));
}

TEST_F(EventSystemTest, IsPointerOverUIFollowsThePointer)
{
    Engine::Image& box = AddTarget("box", { 640, 360 }, { 200, 200 });
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "no pointer seen yet";

    Input::PointerMove(640, 360);
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    Input::PointerMove(100, 100);
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // The pointer comes back in the same frame in which the box is switched off, so the result
    // depends on the box's state alone.
    Input::PointerMove(640, 360);
    box.GetSceneObject().SetActive(false);
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "inactive objects are not hit";

    Input::TouchDown(1, 640, 360);
    box.GetSceneObject().SetActive(true);
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "a touch counts as the pointer";
}

TEST_F(EventSystemTest, AComponentUpdatingAfterItSeesThisFramesAnswer)
{
    // Reads IsPointerOverUI in its own update; the event system must have run before it.
    struct Reader : Engine::Component {
        // Gets one answer per frame, in order, so an answer that lagged behind by a frame would
        // show up as false before true.
        std::vector<bool> seen;
        void OnUpdate() override { seen.push_back(EventSystem::IsPointerOverUI()); }
    };
    AddTarget("box", { 640, 360 }, { 200, 200 });
    auto& reader = GetScene().CreateObject("reader").AddComponent<Reader>();
    Step(2);
    // Drops the answers from the frames that only set up the scene.
    reader.seen.clear();

    Input::PointerMove(640, 360);
    Step();
    Input::PointerMove(10, 10);
    Step();
    EXPECT_THAT(reader.seen, testing::ElementsAre(true, false));
}

TEST_F(EventSystemTest, DisablingTheEventSystemReleasesAPress)
{
    AddTarget("box", { 640, 360 }, { 200, 200 });
    Step();
    Input::PointerDown(640, 360);
    Step();

    eventSystem->SetEnabled(false);
    // The up arrives immediately, without another frame, so a pressed object is not left waiting
    // for a release that would no longer be delivered; no click follows.
    EXPECT_THAT(events, testing::ElementsAre("box:down", "box:up"));
    EXPECT_EQ(EventSystem::FindCurrent(), nullptr);
    // With no current event system the question can still be asked and is answered with false.
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

} // namespace
