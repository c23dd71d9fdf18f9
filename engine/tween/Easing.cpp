/*
 * Turns linear progress into eased progress with one closed formula per curve. Ease is the way in:
 * it settles the two ends itself and hands the range between them to Evaluate, which picks the
 * formula. The power and bounce families share small helpers, with the out and in-out forms built
 * by mirroring and halving the in form. A single table of names serves both EnumNames and
 * EasingName. Nothing here keeps state, so a result depends on the arguments alone.
 */
#include "engine/tween/Easing.h"

#include "engine/reflection/FieldCodec.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr double Pi = std::numbers::pi;

// Constants of the overshooting curves: Back overshoots by about 10 %, Elastic swings three times.
constexpr double BackOvershoot = 1.70158;
// Each half of the in-out curve is scaled to half height, which would halve the overshoot as well;
// the larger constant brings it back to about 10 %.
constexpr double BackOvershootInOut = BackOvershoot * 1.525;
// An angle factor rather than a time: the sine takes it times 10t, so a full swing lasts 3 of
// those units, 0.3 of the tween. The in-out factor below is used with 20t and gives 4.5 / 20 =
// 0.225.
constexpr double ElasticPeriod = 2.0 * Pi / 3.0;
constexpr double ElasticPeriodInOut = 2.0 * Pi / 4.5;

double Power(double t, int exponent)
{
    double result = 1.0;
    for (int i = 0; i < exponent; ++i)
        result *= t;
    return result;
}

double InPower(double t, int exponent) { return Power(t, exponent); }
// The in curve mirrored in both directions: t = 0.25 with exponent 2 gives 1 - 0.75^2 = 0.4375.
double OutPower(double t, int exponent) { return 1.0 - Power(1.0 - t, exponent); }
double InOutPower(double t, int exponent)
{
    // The factor 2^(exponent - 1) makes the halves meet at 0.5: for exponent 3, 4 * 0.5^3 = 0.5 on
    // the left and 1 - 1 / 2 = 0.5 on the right.
    return t < 0.5 ? Power(2.0, exponent - 1) * Power(t, exponent) : 1.0 - Power(-2.0 * t + 2.0, exponent) / 2.0;
}

// Four parabolas of equal steepness that touch 1 where they join. n1 is d1 squared, so the first
// reaches 1 at t = 1 / d1. Each later one is shifted to its own lowest point; the second dips to
// 0.75 at 1.5 / d1 and is back at 1 half a unit later, as n1 * (0.5 / d1)^2 = 0.25. Changing one
// constant alone opens a jump at a joint.
double OutBounce(double t)
{
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1.0 / d1)
        return n1 * t * t;
    if (t < 2.0 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// Needs t between 0 and 1, as Ease ensures; beyond 1 the circular curves would take the root of a
// negative number.
double Evaluate(Easing easing, double t)
{
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::InSine: return 1.0 - std::cos(t * Pi / 2.0);
    case Easing::OutSine: return std::sin(t * Pi / 2.0);
    case Easing::InOutSine: return -(std::cos(Pi * t) - 1.0) / 2.0;
    case Easing::InQuad: return InPower(t, 2);
    case Easing::OutQuad: return OutPower(t, 2);
    case Easing::InOutQuad: return InOutPower(t, 2);
    case Easing::InCubic: return InPower(t, 3);
    case Easing::OutCubic: return OutPower(t, 3);
    case Easing::InOutCubic: return InOutPower(t, 3);
    case Easing::InQuart: return InPower(t, 4);
    case Easing::OutQuart: return OutPower(t, 4);
    case Easing::InOutQuart: return InOutPower(t, 4);
    case Easing::InQuint: return InPower(t, 5);
    case Easing::OutQuint: return OutPower(t, 5);
    case Easing::InOutQuint: return InOutPower(t, 5);
    case Easing::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
    case Easing::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case Easing::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Easing::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Easing::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Easing::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                       : (std::sqrt(1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0)) + 1.0) / 2.0;
    case Easing::InBack: return (BackOvershoot + 1.0) * t * t * t - BackOvershoot * t * t;
    case Easing::OutBack: {
        const double u = t - 1.0;
        return 1.0 + (BackOvershoot + 1.0) * u * u * u + BackOvershoot * u * u;
    }
    case Easing::InOutBack: {
        constexpr double c = BackOvershootInOut;
        if (t < 0.5)
            return (4.0 * t * t * ((c + 1.0) * 2.0 * t - c)) / 2.0;
        const double u = 2.0 * t - 2.0;
        return (u * u * ((c + 1.0) * u + c) + 2.0) / 2.0;
    }
    // The phase offset puts the sine at -1 when t reaches 1, so the swing arrives at 1 with its
    // amplitude at full size.
    case Easing::InElastic: return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * ElasticPeriod);
    case Easing::OutElastic: return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * ElasticPeriod) + 1.0;
    case Easing::InOutElastic:
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * ElasticPeriodInOut)) / 2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * ElasticPeriodInOut)) / 2.0 + 1.0;
    case Easing::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Easing::OutBounce: return OutBounce(t);
    // Each half replays the whole bounce at half size: t = 0.25 gives (1 - OutBounce(0.5)) / 2 =
    // (1 - 0.765625) / 2, about 0.117.
    case Easing::InOutBounce: return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is no member of the enum, which then plays as linear.
    return t;
}

// A new curve needs an entry here and a case in Evaluate: without the entry EasingName returns
// "?", without the case the curve plays as linear.
constexpr EnumName<Easing> Names[] = {
    { Easing::Linear, "Linear" },
    { Easing::InSine, "InSine" },
    { Easing::OutSine, "OutSine" },
    { Easing::InOutSine, "InOutSine" },
    { Easing::InQuad, "InQuad" },
    { Easing::OutQuad, "OutQuad" },
    { Easing::InOutQuad, "InOutQuad" },
    { Easing::InCubic, "InCubic" },
    { Easing::OutCubic, "OutCubic" },
    { Easing::InOutCubic, "InOutCubic" },
    { Easing::InQuart, "InQuart" },
    { Easing::OutQuart, "OutQuart" },
    { Easing::InOutQuart, "InOutQuart" },
    { Easing::InQuint, "InQuint" },
    { Easing::OutQuint, "OutQuint" },
    { Easing::InOutQuint, "InOutQuint" },
    { Easing::InExpo, "InExpo" },
    { Easing::OutExpo, "OutExpo" },
    { Easing::InOutExpo, "InOutExpo" },
    { Easing::InCirc, "InCirc" },
    { Easing::OutCirc, "OutCirc" },
    { Easing::InOutCirc, "InOutCirc" },
    { Easing::InBack, "InBack" },
    { Easing::OutBack, "OutBack" },
    { Easing::InOutBack, "InOutBack" },
    { Easing::InElastic, "InElastic" },
    { Easing::OutElastic, "OutElastic" },
    { Easing::InOutElastic, "InOutElastic" },
    { Easing::InBounce, "InBounce" },
    { Easing::OutBounce, "OutBounce" },
    { Easing::InOutBounce, "InOutBounce" },
};

} // namespace

// A NaN t counts as the start, because the first test is written as a negated comparison.
double Ease(Easing easing, double t)
{
    // The ends are pinned so that every curve lands exactly on 0 and 1 (the exponential curves would
    // otherwise miss by 2^-10).
    if (!(t > 0.0))
        return 0.0;
    if (t >= 1.0)
        return 1.0;
    return Evaluate(easing, t);
}

// The argument's value is ignored; its type alone selects the overload.
std::span<const EnumName<Easing>> EnumNames(Easing) { return Names; }

const char* EasingName(Easing easing)
{
    for (const auto& entry : Names)
        if (entry.value == easing)
            return entry.name;
    return "?";
}

} // namespace Engine
