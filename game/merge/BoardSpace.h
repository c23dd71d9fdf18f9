#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string_view>
#include <vector>

namespace Modules::Game::Merge {

// The board seen through the main camera: world, viewport (0 to 1 over the view) and the pointer.
// Without a main camera nothing is under the pointer and every position converts to the origin.
class BoardSpace {
public:
    static glm::vec3 WorldToViewport(const glm::vec3& world);
    // Planar distance between two world points measured in viewport units.
    static float ViewportDistance(const glm::vec3& worldA, const glm::vec3& worldB);
    // The pointer (first touch, else the mouse) in world coordinates (x, y) and in viewport units.
    static glm::vec2 GetPointerWorldPosition();
    static glm::vec2 GetPointerViewportPosition();
    // The pointer went down / up in this frame.
    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool IsPointerHeld();

    // Every collider hit along the pointer ray whose object carries a T; the one whose world z is
    // nearest the camera's wins, the earlier hit on a tie. Null when there is none.
    template <class T>
    static T* FindUnderPointer()
    {
        return Pick<T>(GetCollidersUnderPointer());
    }
    // The same choice among colliders already found (one ray serves several lookups in a frame).
    template <class T>
    static T* Pick(const std::vector<Engine::Collider2D*>& colliders)
    {
        T* best = nullptr;
        float bestDepth = 0.0f;
        const float cameraZ = GetCameraZ();
        for (Engine::Collider2D* collider : colliders) {
            T* found = collider->GetSceneObject().FindComponent<T>();
            if (!found)
                continue;
            const float depth = std::abs(collider->GetTransform().GetPosition().z - cameraZ);
            if (!best || depth < bestDepth) {
                best = found;
                bestDepth = depth;
            }
        }
        return best;
    }
    // Every collider along the pointer ray (all layers, any distance), in hit order.
    static std::vector<Engine::Collider2D*> GetCollidersUnderPointer();

    // False while the tutorial's dark overlay is under the pointer outside its hole, so that only
    // presses inside the hole count.
    static bool CanBeClicked();

    static constexpr std::string_view DarkoutLayer = "Tutorial Darkout";
    static constexpr std::string_view HoleMaskLayer = "Tutorial Hole Mask";
    // The layer numbers that carry those names (content writes the numbers).
    static constexpr int DarkoutLayerNumber = 8;
    static constexpr int HoleMaskLayerNumber = 9;

private:
    static float GetCameraZ();
};

} // namespace Modules::Game::Merge
