/*
 * Combines local position, rotation and scale with the parent chain into world values. Setters
 * change a local value and call Invalidate, which marks the cached matrices of the subtree dirty;
 * a matrix is recomputed only when it is read. Points and positions go through that matrix, while
 * world rotation and scale are multiplied up the parents on each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace Engine {

void Transform::SetLocalPosition(const glm::vec3& position)
{
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation)
{
    // Building a rotation matrix assumes a unit quaternion; another length would distort the
    // result.
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

glm::vec3 Transform::GetLocalEulerAngles() const { return QuaternionToEuler(localRotation); }

void Transform::SetLocalScale(const glm::vec3& scale)
{
    localScale = scale;
    Invalidate();
}

glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: for (90, 90, 0) degrees the vector (0, 0, 1) becomes (0,
    // -1, 0), while turning about y first would give (1, 0, 0).
    return qy * qx * qz;
}

glm::vec3 Transform::QuaternionToEuler(const glm::quat& rotation)
{
    // Inverse of qy * qx * qz, i.e. the rotation matrix R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(rotation);
    float x, y, z;
    glm::extractEulerAngleYXZ(glm::mat4(m), y, x, z);
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    // Negative angles are wrapped, so -90 becomes 270. The result can differ from the angles that
    // were set: (100, 0, 0) reads back as (80, 180, 180), the same rotation.
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0.0f)
            degrees[i] += 360.0f;
    return degrees;
}

glm::mat4 Transform::GetLocalMatrix() const
{
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    return glm::scale(matrix, localScale);
}

const glm::mat4& Transform::GetLocalToWorld() const
{
    if (isWorldDirty) {
        const Transform* parent = GetParent();
        // The parent is brought up to date first, so a clean transform has no dirty ancestor.
        localToWorld = parent ? parent->GetLocalToWorld() * GetLocalMatrix() : GetLocalMatrix();
        isWorldDirty = false;
    }
    return localToWorld;
}

glm::mat4 Transform::GetWorldToLocal() const { return glm::inverse(GetLocalToWorld()); }

glm::vec3 Transform::GetPosition() const { return glm::vec3(GetLocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& worldPosition)
{
    const Transform* parent = GetParent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) is
    // stored as (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

glm::quat Transform::GetRotation() const
{
    const Transform* parent = GetParent();
    return parent ? parent->GetRotation() * localRotation : localRotation;
}

glm::vec3 Transform::GetLossyScale() const
{
    const Transform* parent = GetParent();
    return parent ? parent->GetLossyScale() * localScale : localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const
{
    return glm::vec3(GetLocalToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const
{
    return glm::vec3(GetWorldToLocal() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const
{
    // A w of 0 leaves out translation; scale still applies, so the length may change.
    return glm::vec3(GetLocalToWorld() * glm::vec4(localDirection, 0.0f));
}

uint64_t Transform::GetVersion() const
{
    // A parent's change marks this transform dirty; recompute so the version reflects it.
    GetLocalToWorld();
    return version;
}

Transform* Transform::GetParent() const
{
    SceneObject* parent = owner.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate()
{
    // Counted before the early return, so a change to an already dirty transform still shows in
    // its version.
    ++version;
    if (isWorldDirty)
        return;
    isWorldDirty = true;
    for (SceneObject* child : owner.GetChildren())
        child->GetTransform().Invalidate();
}

} // namespace Engine
