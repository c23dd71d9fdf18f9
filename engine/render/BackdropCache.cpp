/*
 * Tells whether a run of draw items would give the same pixels as a run remembered earlier. Store
 * copies the items in the given order, with their texture ids and mesh data; Matches walks a new
 * run in step with these copies and stops at the first difference. Matches changes nothing, so
 * after a mismatch the old run stays the reference until Store is called again.
 */
#include "engine/render/BackdropCache.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {
namespace {

// What decides an item's pixels, apart from its texture and where its mesh data sits in the list.
bool LooksTheSame(const DrawItem& a, const DrawItem& b)
{
    // Camera, layer, sorting order and sort point are left out: they decide which items are drawn
    // and when, and the order passed to Matches already holds that result.
    return a.matrix == b.matrix && a.rect == b.rect && a.uv == b.uv && a.color == b.color && a.hasClip == b.hasClip &&
           (!a.hasClip || a.clip == b.clip) && a.IsMesh() == b.IsMesh() && a.vertexCount == b.vertexCount &&
           a.indexCount == b.indexCount;
}

bool SameVertex(const MeshVertex& a, const MeshVertex& b)
{
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

} // namespace

bool BackdropCache::Matches(const View& currentView, const DrawList& list, std::span<const int> order) const
{
    if (!isStored || !(currentView == view) || order.size() != entries.size())
        return false;
    const auto& items = list.GetItems();
    for (size_t i = 0; i < entries.size(); ++i) {
        const DrawItem& item = items[static_cast<size_t>(order[i])];
        const Entry& entry = entries[i];
        if ((item.texture ? item.texture->GetId() : 0) != entry.textureId || !LooksTheSame(item, entry.item))
            return false;
        if (item.IsMesh()) {
            const auto vertexStart = list.GetVertices().begin() + item.firstVertex;
            const auto indexStart = list.GetIndices().begin() + item.firstIndex;
            // LooksTheSame has found equal counts, so the stored ranges are long enough here.
            if (!std::equal(vertexStart, vertexStart + item.vertexCount, vertices.begin() + entry.firstVertex, SameVertex) ||
                !std::equal(indexStart, indexStart + item.indexCount, indices.begin() + entry.firstIndex))
                return false;
        }
    }
    return true;
}

void BackdropCache::Store(const View& currentView, const DrawList& list, std::span<const int> order)
{
    isStored = true;
    isPictureCurrent = false;
    view = currentView;
    entries.clear();
    vertices.clear();
    indices.clear();
    const auto& items = list.GetItems();
    for (int index : order) {
        const DrawItem& item = items[static_cast<size_t>(index)];
        // The copied mesh data is packed, so the entry gets its own offsets: meshes of 4 and 3
        // vertices start at 0 and 4, wherever they lie in the list.
        Entry entry{ item, item.texture ? item.texture->GetId() : 0, static_cast<int32_t>(vertices.size()),
                     static_cast<int32_t>(indices.size()) };
        if (item.IsMesh()) {
            const auto vertexStart = list.GetVertices().begin() + item.firstVertex;
            const auto indexStart = list.GetIndices().begin() + item.firstIndex;
            vertices.insert(vertices.end(), vertexStart, vertexStart + item.vertexCount);
            indices.insert(indices.end(), indexStart, indexStart + item.indexCount);
        }
        entries.push_back(entry);
    }
}

} // namespace Engine
