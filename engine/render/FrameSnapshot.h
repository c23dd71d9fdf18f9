#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
enum class CameraClearFlags;

// What decides the pixels of one frame: every draw item with its mesh data, the state of every
// camera that draws, and the output's size and background. Two frames with equal snapshots look the
// same, because textures never change once made (a changed image is a new texture with a new id).
// The renderer keeps the snapshot of the frame on the screen and skips frames that match it.
class FrameSnapshot {
public:
    struct View {
        glm::vec2 screenSize{ 0.0f };
        glm::ivec2 pixelSize{ 0 };
        Color background;
        friend bool operator==(const View&, const View&) = default;
    };

    // Whether a frame of these items, cameras and view looks exactly like the stored one.
    bool Matches(const DrawList& list, const std::vector<Camera*>& cameras, const View& view) const;
    void Store(const DrawList& list, const std::vector<Camera*>& cameras, const View& view);
    // Forgets the stored frame: the next one never matches.
    void Reset() { isStored = false; }

    // Whether the cameras and the view are those of the stored frame (so that only items changed).
    bool HasSameView(const std::vector<Camera*>& cameras, const View& view) const;
    // The items that differ from the stored frame's, as indices into the list and into the stored
    // items: items at the same place in both that differ, or, when items came or went, the run
    // between the equal start and the equal end of both.
    void FindChangedItems(const DrawList& list, std::vector<int>& changedNow, std::vector<int>& changedBefore) const;
    const std::vector<DrawItem>& GetItems() const { return items; }
    const std::vector<MeshVertex>& GetVertices() const { return vertices; }

private:
    struct CameraState {
        const Camera* camera = nullptr;
        ObjectId id;
        glm::mat4 view{ 1.0f };
        glm::mat4 worldToScreen{ 1.0f };
        Rect pixelRect;
        int clearFlags = 0;
        Color background;
        int cullingMask = 0;
        friend bool operator==(const CameraState&, const CameraState&) = default;
    };
    static CameraState StateOf(const Camera& camera);

    bool isStored = false;
    View view;
    std::vector<DrawItem> items;
    std::vector<uint64_t> textureIds; // per item; 0 for plain colour
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CameraState> cameras;
};

} // namespace Engine
