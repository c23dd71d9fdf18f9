/*
 * Drives the three button wrappers through simulated pointer input and checks which events they
 * raise, and in which frame. MakeWrapper puts a platform button and a wrapper on one object and
 * subscribes to both wrapper events; Click then presses and releases over it, and Note writes each
 * event to the journal with its distance from the click frame. The expected strings therefore
 * state timing as well as order. StateButtonTest builds on the same fixture and adds the sprites
 * and the enabled state.
 */
#include "support/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/BaseButton.h"
#include "framework/ui/widgets/StateButton.h"
#include "framework/ui/widgets/SubmitButton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Modules::Framework::UI::Widgets::BaseButton::BaseButton;
using Modules::Framework::UI::Widgets::StateButton::StateButton;
using Modules::Framework::UI::Widgets::SubmitButton::SubmitButton;

constexpr glm::vec2 ButtonCentre{ 640, 500 };

class ButtonWidgetsTest : public Testing::UiFixture {
protected:
    // A platform button with the wrapper on the same object; journal notes each event with the
    // frame it was raised in, counted from the click frame.
    template <class W>
    W& MakeWrapper()
    {
        Engine::Image& image = AddBox("button", ButtonCentre, { 240, 80 });
        platformButton = &image.GetSceneObject().AddComponent<Engine::Button>();
        auto& wrapper = image.GetSceneObject().AddComponent<W>();
        wrapper.button = platformButton;
        // The wrapper subscribed in OnEnable, before the field was set by this code: re-enable it.
        wrapper.SetEnabled(false);
        wrapper.SetEnabled(true);
        subscriptions.push_back(wrapper.onClick.Subscribe([this] { Note("click"); }));
        subscriptions.push_back(wrapper.onClickComplete.Subscribe([this] { Note("complete"); }));
        Step();
        return wrapper;
    }

    // The offset is worked out when the event arrives, against the latest clickFrame, so a
    // completion that arrives after a second click is measured from that second click.
    void Note(const std::string& event) { journal.push_back(event + "@" + std::to_string(Engine::Time::FrameCount() - clickFrame)); }

    // Presses in one frame and releases in the next: the click happens in the release frame.
    void Click()
    {
        Engine::Input::PointerDown(ButtonCentre.x, ButtonCentre.y);
        Step();
        Engine::Input::PointerUp(ButtonCentre.x, ButtonCentre.y);
        // Set before the release frame is stepped, because the listeners read it during that step.
        // If the counter stands at 12 after the press frame, the release is handled in frame 13,
        // and clickFrame must already be 13 for the click to be noted as "click@0".
        clickFrame = Engine::Time::FrameCount() + 1;
        Step();
    }

    Engine::Button* platformButton = nullptr;
    std::vector<std::string> journal;
    int64_t clickFrame = 0;
    // Declared after the journal, so the subscriptions are destroyed before the journal their
    // listeners write to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ButtonWidgetsTest, ASubmitButtonPressRaisesOnClickAtOnceAndOnClickCompleteHalfASecondLater)
{
    MakeWrapper<SubmitButton>();
    Click();
    EXPECT_THAT(journal, testing::ElementsAre("click@0"));
    StepSeconds(0.5);
    // 0.5 s at 60 frames a second: the animation counts from the frame after the click.
    EXPECT_THAT(journal, testing::ElementsAre("click@0", "complete@30"));
}

TEST_F(ButtonWidgetsTest, ABaseButtonDoesTheSameAndPlaysThePressAnimation)
{
    MakeWrapper<BaseButton>();
    Click();
    // 0.3 s is 18 of the animation's 30 frames, where the scale is at its 1.1 peak. The 0.2 s
    // below add the other 12, after which the scale is back at 1 and the completion is due.
    StepSeconds(0.3);
    EXPECT_NEAR(platformButton->GetTransform().GetLocalScale().x, 1.1f, 1e-4);
    StepSeconds(0.2);
    EXPECT_THAT(journal, testing::ElementsAre("click@0", "complete@30"));
    EXPECT_FLOAT_EQ(platformButton->GetTransform().GetLocalScale().x, 1.0f);
}

TEST_F(ButtonWidgetsTest, ASecondPressDuringTheAnimationCompletesOnItsOwn)
{
    MakeWrapper<SubmitButton>();
    Click();
    Step(8);
    // Click overwrites clickFrame, so the first value is kept to work out when the first press
    // should complete.
    const int64_t firstClick = clickFrame;
    Click();
    StepSeconds(1.0);
    // Stops the test here on a wrong count, since the lines below index four entries.
    ASSERT_EQ(journal.size(), 4u);
    // Each event is noted relative to the latest click: the first press completes 30 frames after
    // its own click, before the second one does.
    EXPECT_EQ(journal[0], "click@0");
    EXPECT_EQ(journal[1], "click@0");
    // With the first click in frame F, eight frames and the press frame lead to F + 9, so the
    // second click falls in F + 10. The first completion comes in F + 30 and is noted as
    // "complete@20".
    EXPECT_EQ(journal[2], "complete@" + std::to_string(firstClick - clickFrame + 30));
    EXPECT_EQ(journal[3], "complete@30");
    EXPECT_FLOAT_EQ(platformButton->GetTransform().GetLocalScale().x, 1.0f);
}

TEST_F(ButtonWidgetsTest, WithoutAPlatformButtonOnClickDoesNothing)
{
    auto& wrapper = MakeWrapper<SubmitButton>();
    wrapper.button = nullptr;
    // Called directly, because a tap would go through the platform button. The second stepped
    // afterwards is twice the usual delay, so a late completion would show up too.
    wrapper.OnClick();
    StepSeconds(1.0);
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(ButtonWidgetsTest, ADisabledWrapperIgnoresClicks)
{
    auto& wrapper = MakeWrapper<BaseButton>();
    wrapper.SetEnabled(false);
    Click();
    StepSeconds(1.0);
    EXPECT_THAT(journal, testing::IsEmpty());
    wrapper.SetEnabled(true);
    Click();
    // Exactly one entry shows that the click made while disabled was not kept for later, and that
    // enabling again did not leave the wrapper subscribed twice.
    EXPECT_THAT(journal, testing::ElementsAre("click@0"));
}

TEST_F(ButtonWidgetsTest, SubmitButtonTextSetsTheLabelIfThereIsOne)
{
    auto& wrapper = MakeWrapper<SubmitButton>();
    wrapper.SetText("Continue"); // no label: nothing happens
    Engine::SceneObject& caption = GetScene().CreateObject("caption", &wrapper.GetSceneObject());
    auto& label = caption.AddComponent<Engine::Label>();
    // The label is handed over explicitly; being on a child object is not what this test relies
    // on.
    wrapper.textLabel = &label;
    wrapper.SetText("Continue");
    EXPECT_EQ(label.GetText(), "Continue");
}

class StateButtonTest : public ButtonWidgetsTest {
protected:
    StateButton& MakeStateButton(bool isEnabled)
    {
        auto& wrapper = MakeWrapper<StateButton>();
        wrapper.background = platformButton->GetSceneObject().FindComponent<Engine::Image>();
        wrapper.spriteEnabled = "shape:rect?w=8&h=8&fill=%232BB3A3";
        wrapper.spriteDisabled = "shape:rect?w=8&h=8&fill=%23A0A0A0";
        // Comes after the sprites and the background are set, because the call applies the
        // matching sprite at once.
        wrapper.SetButtonEnabled(isEnabled);
        return wrapper;
    }
};

TEST_F(StateButtonTest, ADisabledStateButtonRaisesOnClickAndNothingElse)
{
    MakeStateButton(false);
    Click();
    StepSeconds(1.0);
    EXPECT_THAT(journal, testing::ElementsAre("click@0"));
    EXPECT_EQ(platformButton->GetTransform().GetLocalScale(), glm::vec3(1.0f)) << "no press animation";
}

TEST_F(StateButtonTest, AnEnabledStateButtonAnimatesAndCompletes)
{
    MakeStateButton(true);
    Click();
    StepSeconds(0.5);
    EXPECT_THAT(journal, testing::ElementsAre("click@0", "complete@30"));
}

TEST_F(StateButtonTest, TheBackgroundFollowsTheStateAtOnce)
{
    StateButton& wrapper = MakeStateButton(true);
    auto* background = platformButton->GetSceneObject().FindComponent<Engine::Image>();
    EXPECT_EQ(background->GetSpriteName(), wrapper.spriteEnabled);
    wrapper.SetButtonEnabled(false);
    EXPECT_EQ(background->GetSpriteName(), wrapper.spriteDisabled);
    EXPECT_FALSE(wrapper.IsButtonEnabled());
}

TEST_F(StateButtonTest, TheBackgroundIsSetOnTheFirstFrame)
{
    // Built by hand because MakeWrapper steps a frame itself, and the sprite has to be seen before
    // the first frame. SetButtonEnabled is not called either, so the sprite comes from the
    // wrapper's starting state.
    Engine::Image& image = AddBox("toggle", { 200, 200 }, { 80, 80 });
    auto& wrapper = image.GetSceneObject().AddComponent<StateButton>();
    wrapper.background = &image;
    wrapper.spriteEnabled = "shape:rect?w=8&h=8&fill=%232BB3A3";
    EXPECT_EQ(image.GetSpriteName(), "");
    Step();
    EXPECT_EQ(image.GetSpriteName(), wrapper.spriteEnabled);
}

} // namespace
