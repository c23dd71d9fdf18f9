#pragma once

#include "engine/core/Color.h"
#include "engine/tween/ColorTween.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {

class Object;
class SceneObject;

// Starts tweens on the current TweenManager. Each returns the new tween for configuring:
//   Tweens::LocalMoveY(panel, 0.0f, 0.8).SetEasing(Easing::OutBounce).OnComplete([this] { ... });
// Keep a Ref<Tween> to control it later. Transform tweens target the object, so they die with it and
// TweenManager::KillAll(object) stops them.
class Tweens {
public:
    static TransformTween& Move(SceneObject& object, const glm::vec3& end, double duration);
    static TransformTween& MoveX(SceneObject& object, float end, double duration);
    static TransformTween& MoveY(SceneObject& object, float end, double duration);
    static TransformTween& MoveZ(SceneObject& object, float end, double duration);
    static TransformTween& LocalMove(SceneObject& object, const glm::vec3& end, double duration);
    static TransformTween& LocalMoveX(SceneObject& object, float end, double duration);
    static TransformTween& LocalMoveY(SceneObject& object, float end, double duration);
    static TransformTween& LocalMoveZ(SceneObject& object, float end, double duration);
    static TransformTween& Scale(SceneObject& object, const glm::vec3& end, double duration);
    static TransformTween& Scale(SceneObject& object, float end, double duration);
    static TransformTween& LocalRotate(SceneObject& object, const glm::vec3& eulerDegrees, double duration);

    // Springs the scale toward scale + punch and back (see PunchTween).
    static PunchTween& PunchScale(SceneObject& object, const glm::vec3& punch, double duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static PunchTween& PunchPosition(SceneObject& object, const glm::vec3& punch, double duration, int vibrato = 10,
                                     float elasticity = 1.0f);

    static ColorTween& ColorTo(const Object& target, ColorTween::Getter getter, ColorTween::Setter setter,
                               const Color& end, double duration);
    static FloatTween& FloatTo(const Object& target, FloatTween::Getter getter, FloatTween::Setter setter, float end,
                               double duration);
    static FloatTween& Value(float from, float to, double duration, FloatTween::Setter onValue = nullptr);

    static Sequence& CreateSequence();
};

} // namespace Engine
