/*
 * Pins the easing curves down by value, by end points and by name, then checks that content files
 * can refer to them. The pure tests call Ease directly with a time from 0 to 1. The content tests
 * register a small component, write a prefab that names a curve, and load it through the runtime
 * fixture, so they cover the path from JSON text to enum value.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Engine::Ease;
using Engine::Easing;

// One sample of a curve: the value expected at time t.
struct EasingCase {
    Easing easing;
    double t;
    double expected;
};

class EasingValueTest : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingValueTest, MatchesTheCurveAtKnownPoints)
{
    const EasingCase& c = GetParam();
    // Several expected values are rounded to seven decimals, so the comparison needs a tolerance.
    EXPECT_NEAR(Ease(c.easing, c.t), c.expected, 1e-5) << Engine::EasingName(c.easing) << "(" << c.t << ")";
}

// The samples tie the variants together. An Out curve is its In curve turned round, 1 - In(1 - t):
// InBounce gives 0.234375 at 0.5 and OutBounce 0.765625. An InOut curve at 0.25 is half the In
// curve at 0.5: InCubic gives 0.125 there, so InOutCubic gives 0.0625. Back and Elastic go
// slightly below 0 or above 1.
INSTANTIATE_TEST_SUITE_P(
    KnownPoints, EasingValueTest,
    ::testing::Values(EasingCase{ Easing::Linear, 0.3, 0.3 }, EasingCase{ Easing::InSine, 0.5, 0.2928932 },
                      EasingCase{ Easing::OutSine, 0.5, 0.7071068 }, EasingCase{ Easing::InOutSine, 0.5, 0.5 },
                      EasingCase{ Easing::InOutSine, 0.25, 0.1464466 }, EasingCase{ Easing::InQuad, 0.5, 0.25 },
                      EasingCase{ Easing::OutQuad, 0.5, 0.75 }, EasingCase{ Easing::InOutQuad, 0.25, 0.125 },
                      EasingCase{ Easing::InOutQuad, 0.75, 0.875 }, EasingCase{ Easing::InCubic, 0.5, 0.125 },
                      EasingCase{ Easing::OutCubic, 0.5, 0.875 }, EasingCase{ Easing::InOutCubic, 0.25, 0.0625 },
                      EasingCase{ Easing::InQuart, 0.5, 0.0625 }, EasingCase{ Easing::OutQuart, 0.5, 0.9375 },
                      EasingCase{ Easing::InOutQuart, 0.25, 0.03125 }, EasingCase{ Easing::InQuint, 0.5, 0.03125 },
                      EasingCase{ Easing::OutQuint, 0.5, 0.96875 }, EasingCase{ Easing::InOutQuint, 0.75, 0.984375 },
                      EasingCase{ Easing::InExpo, 0.5, 0.03125 }, EasingCase{ Easing::OutExpo, 0.5, 0.96875 },
                      EasingCase{ Easing::InOutExpo, 0.25, 0.015625 }, EasingCase{ Easing::InCirc, 0.5, 0.1339746 },
                      EasingCase{ Easing::OutCirc, 0.5, 0.8660254 }, EasingCase{ Easing::InOutCirc, 0.5, 0.5 },
                      EasingCase{ Easing::InBack, 0.5, -0.0876975 }, EasingCase{ Easing::OutBack, 0.5, 1.0876975 },
                      EasingCase{ Easing::InOutBack, 0.5, 0.5 }, EasingCase{ Easing::InElastic, 0.5, -0.015625 },
                      EasingCase{ Easing::OutElastic, 0.5, 1.015625 }, EasingCase{ Easing::InOutElastic, 0.5, 0.5 },
                      EasingCase{ Easing::OutBounce, 0.5, 0.765625 }, EasingCase{ Easing::OutBounce, 0.2, 0.3025 },
                      EasingCase{ Easing::OutBounce, 1.0, 1.0 }, EasingCase{ Easing::InBounce, 0.5, 0.234375 },
                      EasingCase{ Easing::InOutBounce, 0.25, 0.1171875 }, EasingCase{ Easing::InOutBounce, 0.5, 0.5 }));

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne)
{
    // The Easing{} argument merely selects the right EnumNames overload; its value does not
    // matter.
    for (const auto& entry : EnumNames(Easing{})) {
        // Compared exactly and not with a tolerance: an exponential such as 2^(10t - 10) is still
        // about 0.001 at t = 0, so the ends need exact values or a tween would stop just short of
        // its target.
        EXPECT_EQ(Ease(entry.value, 0.0), 0.0) << entry.name;
        EXPECT_EQ(Ease(entry.value, 1.0), 1.0) << entry.name;
        // Outside 0..1 the ends hold.
        EXPECT_EQ(Ease(entry.value, -0.5), 0.0) << entry.name;
        EXPECT_EQ(Ease(entry.value, 1.5), 1.0) << entry.name;
    }
}

TEST(EasingTest, BackAndElasticOvershootWhileOthersStayInRange)
{
    double outBackPeak = 0.0;
    double inBackLow = 0.0;
    for (int i = 1; i < 100; ++i) {
        const double t = i / 100.0;
        outBackPeak = std::max(outBackPeak, Ease(Easing::OutBack, t));
        inBackLow = std::min(inBackLow, Ease(Easing::InBack, t));
        for (Easing bounded : { Easing::OutQuad, Easing::InOutSine, Easing::OutBounce, Easing::InBounce, Easing::OutExpo }) {
            EXPECT_GE(Ease(bounded, t), 0.0);
            EXPECT_LE(Ease(bounded, t), 1.0);
        }
    }
    // OutBack peaks about a tenth above 1, and InBack dips about as far below 0. Sampling in steps
    // of 0.01 can miss the exact extreme, which the tolerance absorbs.
    EXPECT_NEAR(outBackPeak, 1.1, 0.01);
    EXPECT_NEAR(inBackLow, -0.1, 0.01);
}

TEST(EasingTest, NameTableCoversEveryCurveOnceInEnumOrder)
{
    const auto names = EnumNames(Easing{});
    // Relies on InOutBounce being the last enumerator and on values counting up from 0; a curve
    // added after it means updating this line.
    ASSERT_EQ(names.size(), static_cast<size_t>(Easing::InOutBounce) + 1);
    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(names[i].value), i);
        // insert reports false in second when the name is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(seen.insert(names[i].name).second) << names[i].name;
    }
    EXPECT_STREQ(Engine::EasingName(Easing::OutQuad), "OutQuad");
    // Tweens without an explicit easing may depend on this default, so changing it should be a
    // deliberate act.
    EXPECT_EQ(Engine::DefaultEasing, Easing::OutQuad);
}

class Eased : public Engine::Component {
public:
    // Linear differs from the curve named in the content below, so reading OutBounce back proves
    // that the field was really loaded.
    Easing easing = Easing::Linear;
    static void Reflect(Engine::TypeBuilder<Eased>& type) { type.Field("easing", &Eased::easing); }
};

class EasingContentTest : public Testing::RuntimeFixture {
protected:
    // Runs once before the suite's first test; the name given here is the one the prefab JSON uses
    // as its component type.
    static void SetUpTestSuite() { Engine::RegisterComponent<Eased>("TestEased"); }
};

TEST_F(EasingContentTest, ContentNamesACurve)
{
    WriteContent("eased.prefab.json", R"({"root": {"name": "E", "components": [{"type": "TestEased", "easing": "OutBounce"}]}})");
    auto prefab = GetContent().Load<Engine::Prefab>("eased.prefab.json");
    Engine::SceneObject& object = GetScene().Instantiate(*prefab);
    EXPECT_EQ(object.FindComponent<Eased>()->easing, Easing::OutBounce);
}

// A misspelt curve must stop the load instead of quietly leaving the field at its default.
TEST_F(EasingContentTest, AnUnknownCurveNameIsALoadError)
{
    WriteContent("bad.prefab.json", R"({"root": {"name": "E", "components": [{"type": "TestEased", "easing": "OutWobble"}]}})");
    EXPECT_ANY_THROW(GetContent().Load<Engine::Prefab>("bad.prefab.json"));
}

} // namespace
