/*
 * Runs one set of checks on both the image fade and the text fade, as typed tests that are built
 * once per component type. Twin supplies what differs: the type of the target and the field that
 * points to it. The fixture puts target and fade on one object, gives the target a known colour
 * and counts completions. The tests then start, stop or disable a fade and step frames to see how
 * the opacity moves and when, or whether, the completion is raised.
 */
#include "support/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/ui/utilities/ImageFadeComponent.h"
#include "framework/ui/utilities/TextFadeComponent.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Modules::Framework::UI::Utilities::FadeComponent;
using Modules::Framework::UI::Utilities::ImageFadeComponent;
using Modules::Framework::UI::Utilities::TextFadeComponent;

// Both twins on their own kind of target.
template <class Fade>
struct Twin;
// A specialization names the target type and assigns the field that holds it, so the fixture and
// the tests need no branch on the component type. A third kind of fade would need its own
// specialization and an entry in Twins.
template <>
struct Twin<ImageFadeComponent> {
    using Target = Engine::Image;
    static void Point(ImageFadeComponent& fade, Engine::Image& target) { fade.image = &target; }
};
template <>
struct Twin<TextFadeComponent> {
    using Target = Engine::Label;
    static void Point(TextFadeComponent& fade, Engine::Label& target) { fade.text = &target; }
};

template <class Fade>
class FadeComponentTest : public Testing::UiFixture {
protected:
    FadeComponentTest()
    {
        Engine::SceneObject& object = GetScene().CreateObject("flare", canvasObject);
        target = &object.AddComponent<typename Twin<Fade>::Target>();
        // Four different values, so a fade that mixes up the channels or loses the colour is
        // noticed.
        target->SetColor({ 0.2f, 0.4f, 0.6f, 0.8f });
        fade = &object.AddComponent<Fade>();
        Twin<Fade>::Point(*fade, *target);
        subscriptions.push_back(fade->onFadeComplete.Subscribe([this] {
            ++completions;
            completionFrame = Engine::Time::FrameCount();
        }));
        Step();
    }

    float Alpha() const { return target->GetColor().a; }

    typename Twin<Fade>::Target* target = nullptr;
    Fade* fade = nullptr;
    int completions = 0;
    int64_t completionFrame = 0;
    std::vector<Engine::Subscription> subscriptions;
};

using Twins = testing::Types<ImageFadeComponent, TextFadeComponent>;
TYPED_TEST_SUITE(FadeComponentTest, Twins);

// Members are reached through this-> because the fixture is a base class that depends on the type
// parameter, where plain names are not looked up.
TYPED_TEST(FadeComponentTest, FadesInOverTwoSecondsAndCompletesOneIntervalAfterReachingTheEnd)
{
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.0f) << "the opacity is set at once";
    EXPECT_TRUE(this->fade->IsFading());
    // The rate is opacity per second: a change of 1 over 2 s gives 0.5.
    EXPECT_FLOAT_EQ(this->fade->fadeRate, 0.5f);

    this->StepSeconds(1.0);
    // The opacity moves in steps and may trail the exact value. At this rate an interval of 0.05 s
    // is worth 0.025, well inside the tolerance.
    EXPECT_NEAR(this->Alpha(), 0.5f, 0.06f);

    std::optional<int64_t> reachedFrame;
    // About one second of the fade is left; the limit of 120 frames, two seconds, ends the wait if
    // no completion comes.
    for (int frame = 0; frame < 120 && this->completions == 0; ++frame) {
        this->Step();
        // An exact comparison, so the fade has to land on its end value and not merely near it.
        if (!reachedFrame && this->Alpha() == 1.0f)
            reachedFrame = Engine::Time::FrameCount();
    }
    ASSERT_TRUE(reachedFrame);
    EXPECT_EQ(this->completions, 1);
    // One interval of 0.05 s is three frames at 60 a second, four when the sum of frame times falls
    // a hair short.
    EXPECT_GE(this->completionFrame - *reachedFrame, 3);
    EXPECT_LE(this->completionFrame - *reachedFrame, 4);
    EXPECT_FALSE(this->fade->IsFading());

    // The red, green and blue were kept throughout.
    const Engine::Color color = this->target->GetColor();
    EXPECT_FLOAT_EQ(color.r, 0.2f);
    EXPECT_FLOAT_EQ(color.g, 0.4f);
    EXPECT_FLOAT_EQ(color.b, 0.6f);
    // The backup holds the colour from before the fade, with its opacity of 0.8, although the fade
    // itself ran from 0 to 1.
    EXPECT_EQ(this->fade->colorBackup, (Engine::Color{ 0.2f, 0.4f, 0.6f, 0.8f }));

    this->StepSeconds(1.0);
    EXPECT_EQ(this->completions, 1) << "raised once";
}

TYPED_TEST(FadeComponentTest, TheOpacityMovesInCoarseSteps)
{
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    int changes = 0;
    float last = this->Alpha();
    // 60 frames are one second: waits of three frames give 20 changes and waits of four give 15,
    // which are the bounds below.
    for (int frame = 0; frame < 60; ++frame) {
        this->Step();
        if (this->Alpha() != last)
            ++changes;
        last = this->Alpha();
    }
    // A second of steps every 0.05 s: about 20 changes (15 to 20 with whole-frame waits), not 60.
    EXPECT_GE(changes, 15);
    EXPECT_LE(changes, 20);
}

TYPED_TEST(FadeComponentTest, AFadeBetweenEqualOpacitiesCompletesOnItsFirstStep)
{
    this->fade->StartFade(1.0f, 1.0f, 2.0f);
    // No frame has been stepped, so the first step is taken, and the completion raised, inside
    // StartFade.
    EXPECT_EQ(this->completions, 1);
    EXPECT_FALSE(this->fade->IsFading());
    this->StepSeconds(3.0);
    EXPECT_EQ(this->completions, 1);
    EXPECT_FLOAT_EQ(this->Alpha(), 1.0f);
}

TYPED_TEST(FadeComponentTest, StopFadeWithoutAFadeRaisesNothing)
{
    this->fade->StopFade();
    EXPECT_EQ(this->completions, 0);
}

TYPED_TEST(FadeComponentTest, StopFadeEndsTheFadeWhereItIs)
{
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    this->StepSeconds(0.5);
    this->fade->StopFade();
    const float stoppedAt = this->Alpha();
    // Stopping early still raises the completion, and does so before StopFade returns.
    EXPECT_EQ(this->completions, 1);
    this->StepSeconds(2.0);
    EXPECT_FLOAT_EQ(this->Alpha(), stoppedAt);
    EXPECT_EQ(this->completions, 1);
}

TYPED_TEST(FadeComponentTest, StartingAFadeWhileOneRunsCompletesTheOldOneFirst)
{
    std::vector<bool> fadingWhenCompleted;
    // Notes whether a fade is running at the moment of each completion. The single false expected
    // below covers both the number of calls and their order relative to the new fade.
    const Engine::Subscription completion = this->fade->onFadeComplete.Subscribe([&] { fadingWhenCompleted.push_back(this->fade->IsFading()); });
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    this->StepSeconds(0.5);
    this->fade->StartFade(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(this->completions, 1);
    EXPECT_THAT(fadingWhenCompleted, testing::ElementsAre(false)) << "raised before the new fade began";
    EXPECT_FLOAT_EQ(this->Alpha(), 1.0f);
    EXPECT_TRUE(this->fade->IsFading());
    // Covers the 1 s fade and the extra interval before its completion.
    this->StepSeconds(1.2);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.0f);
    EXPECT_EQ(this->completions, 2);
}

TYPED_TEST(FadeComponentTest, StartFadeWithoutArgumentsUsesTheStoredValues)
{
    this->fade->fadeRate = 2.0f;
    this->fade->alphaStart = 1.0f;
    this->fade->alphaEnd = 0.0f;
    this->fade->StartFade();
    EXPECT_FLOAT_EQ(this->Alpha(), 1.0f);
    // At 2 a second the way from 1 to 0 takes 0.5 s, so 0.6 s is enough to arrive. The 0.1 s after
    // it leaves room for the interval that precedes the completion.
    this->StepSeconds(0.6);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.0f);
    this->StepSeconds(0.1);
    EXPECT_EQ(this->completions, 1);
}

TYPED_TEST(FadeComponentTest, WithoutATargetNothingStarts)
{
    Twin<TypeParam>::Point(*this->fade, *this->target);
    // Destroys the target component and not the object, so the fade beside it lives on with a
    // target that is gone.
    this->GetScene().Destroy(*this->target);
    this->Step();
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    EXPECT_FALSE(this->fade->IsFading());
    EXPECT_EQ(this->completions, 0);
}

TYPED_TEST(FadeComponentTest, SwitchingTheComponentOffEndsTheFadeQuietly)
{
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    this->StepSeconds(0.5);
    const float stoppedAt = this->Alpha();
    // Unlike StopFade, switching the component off raises no completion.
    this->fade->SetEnabled(false);
    EXPECT_FALSE(this->fade->IsFading());
    EXPECT_EQ(this->completions, 0);

    // Switching it back on does not resume the old fade: the opacity must stay where it stopped.
    this->fade->SetEnabled(true);
    this->StepSeconds(2.0);
    EXPECT_FLOAT_EQ(this->Alpha(), stoppedAt);
    this->fade->StartFade(0.0f, 1.0f, 2.0f);
    // StartFade first completes a fade that is still running, so a count of 0 shows that none was
    // left over.
    EXPECT_EQ(this->completions, 0) << "the ended fade is not announced later either";
}

} // namespace
