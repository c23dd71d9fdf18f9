/*
 * Steps a UI scene through AnimateButton and reads the button's local scale between the steps. The
 * checks pin a rise to 1.1 over 0.3 seconds and a return to 1.0 over a further 0.2, both as
 * absolute values. The OnComplete callback runs once at the end, or not at all if the button is
 * destroyed first.
 */
#include "support/UiFixture.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "framework/utilities/UIAnimationHelper.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::Utilities::UIAnimationHelper;

class UIAnimationHelperTest : public Testing::UiFixture {
protected:
    UIAnimationHelperTest()
    {
        button = &AddBox("button", { 640, 360 }, { 200, 80 }).GetSceneObject().AddComponent<Engine::Button>();
    }
    float ScaleX() const { return button->GetTransform().GetLocalScale().x; }

    Engine::Button* button = nullptr;
};

TEST_F(UIAnimationHelperTest, GrowsToOnePointOneThenSettlesAtOneInHalfASecond)
{
    int completions = 0;
    UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(*button), [&] { ++completions; });

    // Half way through the rise the scale has left 1.0 but not yet reached 1.1.
    StepSeconds(0.15);
    EXPECT_GT(ScaleX(), 1.0f);
    EXPECT_LT(ScaleX(), 1.1f);
    StepSeconds(0.15);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4);
    EXPECT_EQ(button->GetTransform().GetLocalScale(), glm::vec3(ScaleX()));
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(completions, 1);
    // A further second shows that the end is not reported twice.
    StepSeconds(1.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationHelperTest, TheScalesAreAbsolute)
{
    // From a start of 2.0, a relative animation would peak at 2.2; reaching 1.1 shows that the
    // start scale does not matter.
    button->GetTransform().SetLocalScale(glm::vec3(2.0f));
    UIAnimationHelper::AnimateButton(*button);
    StepSeconds(0.3);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(UIAnimationHelperTest, TheAnimationEndsWithTheButtonWithoutCompleting)
{
    int completions = 0;
    UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(*button), [&] { ++completions; });
    StepSeconds(0.1);
    // The button goes after 0.1 of 0.5 seconds, with the callback still pending. The second that
    // follows is longer than the rest of the animation.
    GetScene().Destroy(button->GetSceneObject());
    StepSeconds(1.0);
    EXPECT_EQ(completions, 0);
}

} // namespace
