#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <limits>

namespace Engine {
template <class T>
class TypeBuilder;
class Graphic;
} // namespace Engine

namespace Modules::Framework::UI::Utilities {

// Fades the opacity of one graphic from alphaStart to alphaEnd over a duration, in coarse steps of
// updateInterval seconds measured on the fixed-step clock, and raises onFadeComplete when the fade
// ends or is stopped. The graphic's red, green and blue stay as they were when the fade began.
// ImageFadeComponent and TextFadeComponent are this behaviour on an image and on a label.
//
// The opacity reaches alphaEnd on the first step at which the elapsed fixed time is at least the
// duration; onFadeComplete follows one interval later. A fade whose ends differ by at most 0.0001
// completes on its first step.
class FadeComponent : public Engine::Component {
public:
    static constexpr float NotFading = std::numeric_limits<float>::lowest();
    static constexpr float Tolerance = 0.0001f;

    static void Reflect(Engine::TypeBuilder<FadeComponent>& type);

    float fadeRate = 0.1f; // progress per second; StartFade(start, end, duration) sets 1 / duration
    float alphaStart = 0.0f;
    float alphaEnd = 1.0f;
    float updateInterval = 0.05f;
    Engine::Event<> onFadeComplete;
    Engine::Color colorBackup;  // the target's colour when the fade began
    float timeFade = NotFading; // fixed time the running fade began; NotFading when none runs

    // Stops a running fade (raising onFadeComplete for it), then, if there is a target, fades from
    // start to end over the duration. The duration must be positive.
    void StartFade(float start, float end, float duration);
    // The same with the stored fadeRate, alphaStart and alphaEnd.
    void StartFade();
    // Ends a running fade where it is and raises onFadeComplete; nothing when no fade runs.
    void StopFade();
    bool IsFading() const { return timeFade > NotFading; }

    // The graphic whose colour is faded, or null.
    virtual Engine::Graphic* FindFadeTarget() const = 0;

protected:
    FadeComponent() = default;
    // A fade cannot go on while its component is off (its routine stops with it), so switching it
    // off ends the fade. It does so without raising onFadeComplete: the component may be going
    // because its whole scene is torn down, and the listeners with it.
    void OnDisable() override;

private:
    Engine::Routine RunFade();
};

} // namespace Modules::Framework::UI::Utilities
