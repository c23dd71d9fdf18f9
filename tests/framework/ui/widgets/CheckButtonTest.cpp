/*
 * Taps a check button and follows its tick image, its three events and its press animation. The
 * constructor builds a box with a platform button, a tick image as its child and the CheckButton
 * that ties them together, and the listeners log event names in the order they arrive. The checked
 * state goes along with the tick image being enabled, so the tests also take the image or the
 * button away.
 */
#include "support/UiFixture.h"

#include "engine/ui/Button.h"
#include "framework/ui/widgets/CheckButton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Modules::Framework::UI::Widgets::CheckButton;

class CheckButtonTest : public Testing::UiFixture {
protected:
    CheckButtonTest()
    {
        Engine::Image& box = AddBox("box", { 300, 300 }, { 80, 80 });
        platformButton = &box.GetSceneObject().AddComponent<Engine::Button>();
        tick = &AddBox("tick", { 0, 0 }, { 60, 60 }, &box.GetSceneObject());
        // The tick belongs to the box being pressed, so it is kept out of raycasts to leave the
        // taps to the button.
        tick->SetRaycastTarget(false);
        tick->SetEnabled(false);
        check = &box.GetSceneObject().AddComponent<CheckButton>();
        check->button = platformButton;
        check->imageChecked = tick;
        // Enabled again so that the wrapper goes through enabling with its button and image
        // already set.
        check->SetEnabled(false);
        check->SetEnabled(true);
        subscriptions.push_back(check->onCheck.Subscribe([this] { events.push_back("check"); }));
        subscriptions.push_back(check->onUncheck.Subscribe([this] { events.push_back("uncheck"); }));
        subscriptions.push_back(check->onChange.Subscribe([this] { events.push_back("change"); }));
        Step();
    }

    Engine::Button* platformButton = nullptr;
    Engine::Image* tick = nullptr;
    CheckButton* check = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(CheckButtonTest, TwoPressesCheckThenUncheck)
{
    EXPECT_FALSE(check->IsChecked());
    Tap({ 300, 300 });
    EXPECT_TRUE(check->IsChecked());
    EXPECT_TRUE(tick->IsEnabled());
    Tap({ 300, 300 });
    EXPECT_FALSE(check->IsChecked());
    // Each press raises the specific event first and the general change event after it.
    EXPECT_THAT(events, testing::ElementsAre("check", "change", "uncheck", "change"));
}

TEST_F(CheckButtonTest, APressPlaysThePressAnimation)
{
    Tap({ 300, 300 });
    StepSeconds(0.3);
    EXPECT_NEAR(platformButton->GetTransform().GetLocalScale().x, 1.1f, 1e-4);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(platformButton->GetTransform().GetLocalScale().x, 1.0f);
}

TEST_F(CheckButtonTest, WithoutATickImageItIsNeverCheckedAndRaisesNothing)
{
    check->imageChecked = nullptr;
    // There is no image to hold the state, so the request has no effect and the button stays
    // unchecked.
    check->SetChecked(true);
    EXPECT_FALSE(check->IsChecked());
    Tap({ 300, 300 });
    EXPECT_THAT(events, testing::IsEmpty());
    StepSeconds(0.3);
    EXPECT_NEAR(platformButton->GetTransform().GetLocalScale().x, 1.1f, 1e-4) << "the press still animates";
}

TEST_F(CheckButtonTest, WithoutAPlatformButtonOnClickDoesNothing)
{
    check->button = nullptr;
    check->OnClick();
    EXPECT_FALSE(check->IsChecked());
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(CheckButtonTest, SettingTheStateRaisesNoEvent)
{
    check->SetChecked(true);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_THAT(events, testing::IsEmpty());
}

} // namespace
