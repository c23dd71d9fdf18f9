#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace Engine {

class SceneObject;

// Local position, rotation and scale of a scene object, as 3D values. The world matrix is cached and
// invalidated on change; invariant: when a transform is dirty, so is every descendant, which lets an
// invalidation stop early at an already dirty subtree.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    // Euler angles in degrees, applied z first, then x, then y (the convention content uses).
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLocalEulerAngles() const;
    const glm::vec3& GetLocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat GetRotation() const;
    glm::vec3 GetLossyScale() const;

    const glm::mat4& GetLocalToWorld() const;
    glm::mat4 GetWorldToLocal() const;
    glm::mat4 GetLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

    // Bumps whenever this transform's world matrix may have changed; caches compare it.
    uint64_t GetVersion() const;

    SceneObject& GetSceneObject() const { return owner; }
    Transform* GetParent() const;

    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    static glm::vec3 QuaternionToEuler(const glm::quat& rotation);

private:
    friend class SceneObject;
    void Invalidate();

    SceneObject& owner;
    glm::vec3 localPosition{ 0.0f };
    glm::quat localRotation{ 1.0f, 0.0f, 0.0f, 0.0f };
    glm::vec3 localScale{ 1.0f };
    mutable glm::mat4 localToWorld{ 1.0f };
    mutable bool isWorldDirty = true;
    uint64_t version = 1;
};

} // namespace Engine
