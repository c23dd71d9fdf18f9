#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

class SceneObject;

// The part of a transform a tween drives.
enum class TransformProperty {
    Position, // world position
    LocalPosition,
    LocalScale,
    LocalEulerAngles, // degrees, interpolated per axis from the current angles (so 360 spins once)
};

// Moves, scales or rotates a scene object from its value when the tween begins to an end value.
// An axis mask limits it to some axes (a vertical slide moves only y); the other axes are read
// afresh each frame, so tweens on different axes of one object combine.
class TransformTween : public Tween {
public:
    enum Axis : uint8_t { X = 1,
                          Y = 2,
                          Z = 4,
                          AllAxes = X | Y | Z };

    TransformTween(SceneObject& object, TransformProperty property, const glm::vec3& end, double duration,
                   uint8_t axes = AllAxes);

    TransformProperty GetProperty() const { return property; }
    const glm::vec3& GetEndValue() const { return end; }
    const glm::vec3& GetStartValue() const { return start; }

protected:
    void OnBegin() override;
    void Evaluate(double progress) override;

private:
    glm::vec3 start{ 0.0f };
    glm::vec3 end;
    TransformProperty property;
    uint8_t axes;
};

// Reads and writes one transform property of an object.
glm::vec3 ReadTransformProperty(const SceneObject& object, TransformProperty property);
void WriteTransformProperty(SceneObject& object, TransformProperty property, const glm::vec3& value);

} // namespace Engine
