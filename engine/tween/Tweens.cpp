/*
 * Builds each tween, hands it to the current TweenManager and returns a reference for chaining
 * settings. The manager owns the tween; one created during a frame waits in its queue until a
 * later frame, so settings chained in the same statement apply before the first step. The
 * transform starters share one helper, while the punch, colour, float and sequence starters call
 * the manager directly. Without a runtime the tween is still created and the reference still
 * works, but nothing advances it.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace Engine {
namespace {

// axes tells which components of end count; the single-axis starters pass a mask, the others take
// all three.
TransformTween& StartTransform(SceneObject& object, TransformProperty property, const glm::vec3& end,
                               double duration, uint8_t axes = TransformTween::AllAxes)
{
    return TweenManager::Current().Add(std::make_unique<TransformTween>(object, property, end, duration, axes));
}

} // namespace

TransformTween& Tweens::Move(SceneObject& object, const glm::vec3& end, double duration)
{
    return StartTransform(object, TransformProperty::Position, end, duration);
}

TransformTween& Tweens::MoveX(SceneObject& object, float end, double duration)
{
    // The zeros only fill up the vector: the mask and the filled component must name the same
    // axis, or the tween would head for 0.
    return StartTransform(object, TransformProperty::Position, glm::vec3(end, 0, 0), duration, TransformTween::X);
}

TransformTween& Tweens::MoveY(SceneObject& object, float end, double duration)
{
    return StartTransform(object, TransformProperty::Position, glm::vec3(0, end, 0), duration, TransformTween::Y);
}

TransformTween& Tweens::MoveZ(SceneObject& object, float end, double duration)
{
    return StartTransform(object, TransformProperty::Position, glm::vec3(0, 0, end), duration, TransformTween::Z);
}

TransformTween& Tweens::LocalMove(SceneObject& object, const glm::vec3& end, double duration)
{
    return StartTransform(object, TransformProperty::LocalPosition, end, duration);
}

TransformTween& Tweens::LocalMoveX(SceneObject& object, float end, double duration)
{
    return StartTransform(object, TransformProperty::LocalPosition, glm::vec3(end, 0, 0), duration, TransformTween::X);
}

TransformTween& Tweens::LocalMoveY(SceneObject& object, float end, double duration)
{
    return StartTransform(object, TransformProperty::LocalPosition, glm::vec3(0, end, 0), duration, TransformTween::Y);
}

TransformTween& Tweens::LocalMoveZ(SceneObject& object, float end, double duration)
{
    return StartTransform(object, TransformProperty::LocalPosition, glm::vec3(0, 0, end), duration, TransformTween::Z);
}

TransformTween& Tweens::Scale(SceneObject& object, const glm::vec3& end, double duration)
{
    return StartTransform(object, TransformProperty::LocalScale, end, duration);
}

TransformTween& Tweens::Scale(SceneObject& object, float end, double duration)
{
    // One factor fills all three axes, z included: 1.5 becomes (1.5, 1.5, 1.5).
    return StartTransform(object, TransformProperty::LocalScale, glm::vec3(end), duration);
}

TransformTween& Tweens::LocalRotate(SceneObject& object, const glm::vec3& eulerDegrees, double duration)
{
    return StartTransform(object, TransformProperty::LocalEulerAngles, eulerDegrees, duration);
}

PunchTween& Tweens::PunchScale(SceneObject& object, const glm::vec3& punch, double duration, int vibrato,
                               float elasticity)
{
    return TweenManager::Current().Add(
        std::make_unique<PunchTween>(object, TransformProperty::LocalScale, punch, duration, vibrato, elasticity));
}

// The punch is an offset in the parent's space, since it drives LocalPosition and not the world
// position that Move drives.
PunchTween& Tweens::PunchPosition(SceneObject& object, const glm::vec3& punch, double duration, int vibrato,
                                  float elasticity)
{
    return TweenManager::Current().Add(
        std::make_unique<PunchTween>(object, TransformProperty::LocalPosition, punch, duration, vibrato, elasticity));
}

ColorTween& Tweens::ColorTo(const Object& target, ColorTween::Getter getter, ColorTween::Setter setter,
                            const Color& end, double duration)
{
    return TweenManager::Current().Add(
        std::make_unique<ColorTween>(target, std::move(getter), std::move(setter), end, duration));
}

FloatTween& Tweens::FloatTo(const Object& target, FloatTween::Getter getter, FloatTween::Setter setter, float end,
                            double duration)
{
    return TweenManager::Current().Add(
        std::make_unique<FloatTween>(target, std::move(getter), std::move(setter), end, duration));
}

// No target is passed, so destroying an object does not end this tween. A callback that captures
// an object needs SetTarget on the result before the tween starts.
FloatTween& Tweens::Value(float from, float to, double duration, FloatTween::Setter onValue)
{
    return TweenManager::Current().Add(std::make_unique<FloatTween>(from, to, duration, std::move(onValue)));
}

// The sequence starts empty and is queued like any tween. Release hands over only tweens that are
// still queued, so fill it before the next frame advances them.
Sequence& Tweens::CreateSequence() { return TweenManager::Current().Add(std::make_unique<Sequence>()); }

} // namespace Engine
