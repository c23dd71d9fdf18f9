/*
 * Keeps a copy of one collected frame and compares later frames with it. Matches answers whether
 * nothing differs at all; HasSameView checks just the view and the cameras, and FindChangedItems
 * names the items that differ. Store replaces the copy, so comparisons with the old frame have to
 * come before it. Textures are compared by the ids read in Store, as the stored pointers may
 * outlive what they point to.
 */
#include "engine/render/FrameSnapshot.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {
namespace {

uint64_t TextureIdOf(const DrawItem& item) { return item.texture ? item.texture->GetId() : 0; }

// Everything of an item but the texture pointer, which may name a newer texture at a reused address;
// textures are compared by id.
bool SameItem(const DrawItem& a, const DrawItem& b)
{
    // The mesh offsets count as well: if an earlier mesh grows from 4 to 6 vertices, the next one
    // moves from offset 4 to 6 and is taken as changed, although its own data is the same.
    return a.space == b.space && a.camera == b.camera && a.layer == b.layer && a.sortingOrder == b.sortingOrder &&
           a.sortPoint == b.sortPoint && a.matrix == b.matrix && a.rect == b.rect && a.uv == b.uv && a.color == b.color &&
           a.hasClip == b.hasClip && (!a.hasClip || a.clip == b.clip) && a.isBackdrop == b.isBackdrop && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

bool SameVertex(const MeshVertex& a, const MeshVertex& b)
{
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

} // namespace

FrameSnapshot::CameraState FrameSnapshot::StateOf(const Camera& camera)
{
    // The id goes with the address because a new camera may be created where a destroyed one was.
    return { &camera,
             camera.GetId(),
             camera.GetViewMatrix(),
             camera.GetWorldToScreenMatrix(),
             camera.GetPixelRect(),
             static_cast<int>(camera.GetClearFlags()),
             camera.GetBackgroundColor(),
             camera.GetCullingMask() };
}

bool FrameSnapshot::Matches(const DrawList& list, const std::vector<Camera*>& currentCameras, const View& currentView) const
{
    if (!isStored || !(currentView == view) || currentCameras.size() != cameras.size())
        return false;
    // States are compared position by position, so the same cameras in another drawing order do
    // not match.
    for (size_t i = 0; i < cameras.size(); ++i)
        if (!(StateOf(*currentCameras[i]) == cameras[i]))
            return false;
    const auto& currentItems = list.GetItems();
    // The equal vertex counts are what lets the std::equal at the end read the list's vertices
    // without a bound of its own.
    if (currentItems.size() != items.size() || list.GetVertices().size() != vertices.size() ||
        list.GetIndices() != indices)
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (TextureIdOf(currentItems[i]) != textureIds[i] || !SameItem(currentItems[i], items[i]))
            return false;
    return std::equal(vertices.begin(), vertices.end(), list.GetVertices().begin(), SameVertex);
}

bool FrameSnapshot::HasSameView(const std::vector<Camera*>& currentCameras, const View& currentView) const
{
    if (!isStored || !(currentView == view) || currentCameras.size() != cameras.size())
        return false;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (!(StateOf(*currentCameras[i]) == cameras[i]))
            return false;
    return true;
}

// changedNow gets positions in the list, changedBefore positions in the stored items. The view and
// cameras are not looked at, and with nothing stored every current item is reported.
void FrameSnapshot::FindChangedItems(const DrawList& list, std::vector<int>& changedNow, std::vector<int>& changedBefore) const
{
    changedNow.clear();
    changedBefore.clear();
    const auto& currentItems = list.GetItems();
    const auto same = [&](size_t now, size_t before) {
        const DrawItem& a = currentItems[now];
        const DrawItem& b = items[before];
        if (TextureIdOf(a) != textureIds[before] || !SameItem(a, b))
            return false;
        if (!a.IsMesh())
            return true;
        const auto vertexStart = list.GetVertices().begin() + a.firstVertex;
        const auto indexStart = list.GetIndices().begin() + a.firstIndex;
        return std::equal(vertexStart, vertexStart + a.vertexCount, vertices.begin() + b.firstVertex, SameVertex) &&
               std::equal(indexStart, indexStart + a.indexCount, indices.begin() + b.firstIndex);
    };
    const size_t now = currentItems.size(), before = items.size();
    if (now == before) {
        // With equal counts, items are paired by position, so a difference at 5 puts 5 into both
        // results.
        for (size_t i = 0; i < now; ++i)
            if (!same(i, i)) {
                changedNow.push_back(static_cast<int>(i));
                changedBefore.push_back(static_cast<int>(i));
            }
        return;
    }
    size_t start = 0;
    while (start < now && start < before && same(start, start))
        ++start;
    size_t end = 0; // equal items at the end of both
    // Subtracting start keeps an item from being counted in both runs. Stored A A and now A A A
    // give start 2 and end 0, which reports item 2; otherwise end would reach 2 and nothing would
    // be reported.
    while (end < now - start && end < before - start && same(now - 1 - end, before - 1 - end))
        ++end;
    // Stored A B C and now A X B C give start 1 and end 2, so changedNow holds 1 and changedBefore
    // stays empty. Whatever lies between the two equal runs is reported without a further
    // comparison.
    for (size_t i = start; i < now - end; ++i)
        changedNow.push_back(static_cast<int>(i));
    for (size_t i = start; i < before - end; ++i)
        changedBefore.push_back(static_cast<int>(i));
}

void FrameSnapshot::Store(const DrawList& list, const std::vector<Camera*>& currentCameras, const View& currentView)
{
    isStored = true;
    view = currentView;
    cameras.clear();
    for (const Camera* camera : currentCameras)
        cameras.push_back(StateOf(*camera));
    items = list.GetItems();
    textureIds.clear();
    for (const DrawItem& item : items)
        textureIds.push_back(TextureIdOf(item));
    vertices = list.GetVertices();
    indices = list.GetIndices();
}

} // namespace Engine
