/*
 * Drives one vector property of a scene object from its value at the tween's begin to a fixed end.
 * The two free functions map the property to the transform's getters and setters, so the tween
 * itself doesn't depend on which one it moves. Both steps fetch the live target afresh and do
 * nothing without one.
 */
#include "engine/tween/TransformTween.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

glm::vec3 ReadTransformProperty(const SceneObject& object, TransformProperty property)
{
    const Transform& transform = object.GetTransform();
    switch (property) {
    case TransformProperty::Position: return transform.GetPosition();
    case TransformProperty::LocalPosition: return transform.GetLocalPosition();
    case TransformProperty::LocalScale: return transform.GetLocalScale();
    case TransformProperty::LocalEulerAngles: return transform.GetLocalEulerAngles();
    }
    return glm::vec3(0.0f);
}

void WriteTransformProperty(SceneObject& object, TransformProperty property, const glm::vec3& value)
{
    Transform& transform = object.GetTransform();
    switch (property) {
    case TransformProperty::Position: transform.SetPosition(value); break;
    case TransformProperty::LocalPosition: transform.SetLocalPosition(value); break;
    case TransformProperty::LocalScale: transform.SetLocalScale(value); break;
    case TransformProperty::LocalEulerAngles: transform.SetLocalEulerAngles(value); break;
    }
}

TransformTween::TransformTween(SceneObject& object, TransformProperty property, const glm::vec3& end,
                               double duration, uint8_t axes)
    : Tween(duration, &object), end(end), property(property), axes(axes)
{
}

void TransformTween::OnBegin()
{
    // Read at the first play rather than at construction, so a tween placed after another in a
    // sequence starts where that one left the object.
    if (auto* object = static_cast<SceneObject*>(GetLiveTarget()))
        start = ReadTransformProperty(*object, property);
}

void TransformTween::Evaluate(double progress)
{
    auto* object = static_cast<SceneObject*>(GetLiveTarget());
    if (!object)
        return;
    // start * (1 - p) + end * p is exact at both ends, unlike start + (end - start) * p.
    const float p = static_cast<float>(progress);
    const glm::vec3 value = start * (1.0f - p) + end * p;
    // With the full mask nothing of the current value survives, so it needn't be read.
    if (axes == AllAxes) {
        WriteTransformProperty(*object, property, value);
        return;
    }
    // Starting from the current value keeps the unmasked axes: with mask Y, a current (5, 1, 0)
    // and a computed (0, 3, 0) give (5, 3, 0).
    glm::vec3 current = ReadTransformProperty(*object, property);
    // Bit number and vector index agree: X = 1, Y = 2 and Z = 4 are bits 0, 1 and 2.
    for (int axis = 0; axis < 3; ++axis)
        if (axes & (1 << axis))
            current[axis] = value[axis];
    WriteTransformProperty(*object, property, current);
}

} // namespace Engine
