/*
 * Runs an opacity fade as a routine that computes each alpha from the elapsed fixed time instead
 * of adding increments. Both StartFade forms stop a running fade first. Reaching the end, losing
 * the target and an explicit stop all finish through StopFade. The field timeFade doubles as the
 * running flag: RunFade sets it, StopFade and OnDisable reset it.
 */
#include "framework/ui/utilities/FadeComponent.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Modules::Framework::UI::Utilities {

void FadeComponent::Reflect(Engine::TypeBuilder<FadeComponent>& type)
{
    // StartFade is overloaded, so the cast picks the form without parameters for content to call.
    type.Field("fadeRate", &FadeComponent::fadeRate)
        .Field("alphaStart", &FadeComponent::alphaStart)
        .Field("alphaEnd", &FadeComponent::alphaEnd)
        .Field("updateInterval", &FadeComponent::updateInterval)
        .Field("onFadeComplete", &FadeComponent::onFadeComplete)
        .Method("StartFade", static_cast<void (FadeComponent::*)()>(&FadeComponent::StartFade))
        .Method("StopFade", &FadeComponent::StopFade);
}

void FadeComponent::StartFade(float start, float end, float duration)
{
    StopFade();
    if (!FindFadeTarget())
        return;
    // A duration of 2 seconds gives a rate of 0.5, so after 1 second t in RunFade is 0.5, halfway.
    fadeRate = 1.0f / duration;
    alphaStart = start;
    alphaEnd = end;
    if (IsActiveAndEnabled())
        StartRoutine(RunFade());
}

void FadeComponent::StartFade()
{
    StopFade();
    if (FindFadeTarget() && IsActiveAndEnabled())
        StartRoutine(RunFade());
}

void FadeComponent::StopFade()
{
    if (!IsFading())
        return;
    StopAllRoutines();
    // Cleared before the event is raised. In the reverse order a listener that calls StartFade
    // would enter StopFade again with the fade still marked as running, and raise the event over
    // and over.
    timeFade = NotFading;
    onFadeComplete.Invoke();
}

void FadeComponent::OnDisable() { timeFade = NotFading; }

Engine::Routine FadeComponent::RunFade()
{
    Engine::Graphic* target = FindFadeTarget();
    colorBackup = target->GetColor();
    timeFade = static_cast<float>(Engine::Time::FixedTime());
    target->SetColor(colorBackup.WithAlpha(alphaStart));
    while (true) {
        // The target may have been destroyed between steps; the fade then ends like a stopped one.
        target = FindFadeTarget();
        if (!target || std::abs(target->GetColor().a - alphaEnd) <= Tolerance) {
            StopFade();
            co_return;
        }
        const float elapsed = static_cast<float>(Engine::Time::FixedTime()) - timeFade;
        // At a rate of 0.5, 3 seconds give 1.5, clamped to 1. Without the clamp the alpha could
        // pass alphaEnd and the tolerance test above would miss it.
        const float t = std::clamp(fadeRate * elapsed, 0.0f, 1.0f);
        target->SetColor(colorBackup.WithAlpha(alphaStart + (alphaEnd - alphaStart) * t));
        co_await Engine::WaitSeconds{ updateInterval };
    }
}

} // namespace Modules::Framework::UI::Utilities
