#pragma once

#include <span>

namespace Engine {

template <class E>
struct EnumName;

// The named easing curves. Each maps linear progress 0..1 to eased progress; every curve starts at
// exactly 0 and ends at exactly 1, so a tween lands on its end value. Back and Elastic overshoot in
// between. Content names them by their member name ("OutBounce").
enum class Easing {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing of a new tween when none is set.
inline constexpr Easing DefaultEasing = Easing::OutQuad;

// Eased progress for linear progress t; t is clamped to 0..1 first.
double Ease(Easing easing, double t);

// The content names of the curves, in enum order; found by argument-dependent lookup, so an authored
// field of type Easing reads "OutBounce".
std::span<const EnumName<Easing>> EnumNames(Easing);
const char* EasingName(Easing easing);

} // namespace Engine
