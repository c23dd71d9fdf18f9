#pragma once

#include "engine/tween/TransformTween.h"

#include <glm/glm.hpp>

namespace Engine {

class SceneObject;

// A punch: the property springs toward start + punch and back, swinging around the start value with a
// falling amplitude, and ends exactly where it began. vibrato is the number of swings; elasticity
// (0..1) how far the swings go past the start on the other side (0: never).
class PunchTween : public Tween {
public:
    PunchTween(SceneObject& object, TransformProperty property, const glm::vec3& punch, double duration,
               int vibrato = 10, float elasticity = 1.0f);

    // The offset from the start at linear progress t, as a fraction of the punch.
    static double Wave(double t, int vibrato, float elasticity);

protected:
    void OnBegin() override;
    void Evaluate(double progress) override;

private:
    glm::vec3 start{ 0.0f };
    glm::vec3 punch;
    TransformProperty property;
    int vibrato;
    float elasticity;
};

} // namespace Engine
