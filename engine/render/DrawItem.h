#pragma once

#include "engine/core/Color.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

class Camera;
class Texture;

// Where a draw item lives.
enum class DrawSpace {
    // Local coordinates go through `matrix` into the world and are seen by cameras (sprites,
    // world-space canvases, camera-space canvases with `camera` set).
    World,
    // Local coordinates go through `matrix` into overlay space: logical screen pixels with the origin
    // at the bottom left and y up (the screen turned the world's way up). Drawn after every camera,
    // by sortingOrder (the overlay canvas' order), then in submission order.
    Overlay,
};

// A textured quad (or, through DrawList::AddMesh, a small mesh) with everything the renderer needs
// to place, sort, clip and batch it. Local frames are y up; the texture's top edge (v = uv.y) lies on
// the rectangle's top edge (y = rect.YMax()).
struct DrawItem {
    DrawSpace space = DrawSpace::World;
    // World items: null means every camera whose culling mask includes `layer`; a camera means only
    // that camera draws it (a camera-space canvas).
    const Camera* camera = nullptr;
    int layer = 0;
    // Lower orders draw first. World items of equal order draw far to near by the camera depth of
    // sortPoint (so a larger z is drawn behind for an unrotated camera), then in submission order.
    int sortingOrder = 0;
    glm::vec3 sortPoint{ 0.0f };

    const Texture* texture = nullptr; // null: plain colour
    glm::mat4 matrix{ 1.0f };         // local to world (World) or local to overlay space (Overlay)
    Rect rect{ -0.5f, -0.5f, 1.0f, 1.0f };
    Rect uv{ 0.0f, 0.0f, 1.0f, 1.0f }; // negative extents flip
    Color color = Color::White();      // multiplies the texture

    // A clip rectangle in screen coordinates (logical pixels, origin top left, y down).
    bool hasClip = false;
    Rect clip;

    // Part of what lies behind everything that moves (a board's background and tiles): a camera
    // whose first items are all backdrop keeps them in an offscreen picture while they stay the same
    // and copies it instead of drawing them again. Only what is drawn before anything else benefits;
    // a backdrop item that sorts after others is drawn as usual.
    bool isBackdrop = false;

    // Set by DrawList::AddMesh: the item draws these vertices and indices of its list instead of the
    // quad (matrix and color still apply).
    int32_t firstVertex = -1;
    int32_t vertexCount = 0;
    int32_t firstIndex = 0;
    int32_t indexCount = 0;

    bool IsMesh() const { return firstVertex >= 0; }
};

// A vertex of a custom mesh, in the item's local frame.
struct MeshVertex {
    glm::vec2 position{ 0.0f };
    glm::vec2 uv{ 0.0f };
    Color color = Color::White();
};

} // namespace Engine
