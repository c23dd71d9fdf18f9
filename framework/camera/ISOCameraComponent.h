#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/camera/CameraMode.h"

namespace Engine {
class Camera;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Camera {

// A stand-alone isometric camera: it follows or moves to a target at a constant speed and glides
// its zoom towards a target size (zooming out to orthographicSizeMax from its first frame). For
// testing, key U zooms in and key J out.
//   {"type": "ISOCameraComponent", "orthographicSizeMin": 7, "orthographicSizeMax": 12}
class ISOCameraComponent : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;
    CameraMode cameraMode = CameraMode::FreeMove;
    float followSpeed = 2.0f;
    float followTolerance = 0.01f;
    float moveToSpeed = 2.0f;
    float moveToTolerance = 0.01f;
    float orthographicSizeTarget = 12.0f; // set to orthographicSizeMax on the first frame
    float zoomSpeed = 3.0f;
    float orthographicSizeMin = 7.0f;
    float orthographicSizeMax = 12.0f;

    void FreeMove() { cameraMode = CameraMode::FreeMove; }
    void FollowTarget(Engine::SceneObject* targetNew);
    // `teleport` has no effect: the camera always glides.
    void MoveToTarget(Engine::SceneObject* targetNew, bool teleport);
    void ZoomIn() { orthographicSizeTarget = orthographicSizeMin; }
    void ZoomOut() { orthographicSizeTarget = orthographicSizeMax; }

    static void Reflect(Engine::TypeBuilder<ISOCameraComponent>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Camera> camera;
};

} // namespace Modules::Framework::Camera
