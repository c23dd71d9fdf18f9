#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderDevice.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class DrawList;

// One camera's backdrop: the clear of its viewport and the first items it draws, as long as they
// are all marked as backdrop (the board's background and tilted tiles, the village's ground). The
// renderer draws them once into an offscreen layer and then copies that layer instead of drawing
// them again, for as long as they look the same: the same items (texture ids, placement, colour,
// clip, mesh data) seen through the same camera onto an output of the same size. A tile that
// unlocks, a camera that moves or a texture made anew shows up as a difference.
//
// A backdrop that changed is first drawn directly; the layer is only drawn when the backdrop has
// stayed the same for a frame, so a camera in motion costs no offscreen drawing at all.
class BackdropCache {
public:
    // Everything about the camera and the output that decides the backdrop's pixels.
    struct View {
        ObjectId camera;
        PixelRect viewport;
        glm::mat4 toDevice{ 1.0f };
        Color background;
        glm::ivec2 pixelSize{ 0 };
        friend bool operator==(const View&, const View&) = default;
    };

    // Whether these items (indices into the list, in drawing order) seen in this view look like
    // the stored ones.
    bool Matches(const View& view, const DrawList& list, std::span<const int> order) const;
    // Remembers the backdrop; the layer's picture no longer shows it.
    void Store(const View& view, const DrawList& list, std::span<const int> order);

    const View& GetView() const { return view; }
    // The device's layer holding the picture (0: none made yet), and whether it shows the stored
    // backdrop.
    int layer = 0;
    bool isPictureCurrent = false;
    // The renderer's frame count when the camera last drew: caches of cameras gone are let go.
    int64_t lastDrawnFrame = 0;

private:
    struct Entry {
        DrawItem item; // its texture pointer is not compared (a newer texture may reuse an address)
        uint64_t textureId = 0;
        int32_t firstVertex = 0; // into vertices and indices below
        int32_t firstIndex = 0;
    };
    bool isStored = false;
    View view;
    std::vector<Entry> entries;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Engine
