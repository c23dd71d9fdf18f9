#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;
struct Sprite;

// A rectangle in its object's local frame that sprite renderers with a mask interaction react to:
// VisibleOutsideMask renderers get a hole there, VisibleInsideMask renderers show only what lies
// inside. The mask is its size (local units, centred on the object); when the size is zero, the
// world size of its sprite. The mask is tested in the masked sprite's own plane, as a rectangle
// (the bounding box of the mask's corners there): holes are rectangular. When the mask has a sprite,
// a hole is drawn with the inverse of the sprite's alpha inside that rectangle, so a round mask cuts
// a soft round hole into an overlay of plain colour.
//
//   {"type": "SpriteMask", "size": [1.2, 1.2], "sprite": "shape:circle?d=128&fill=#FFFFFF"}
class SpriteMask : public Component {
public:
    static void Reflect(TypeBuilder<SpriteMask>& type);

    // Live masks, in the order they were enabled.
    static const std::vector<SpriteMask*>& GetLiveMasks();

    const glm::vec2& GetSize() const { return size; }
    void SetSize(const glm::vec2& newSize) { size = newSize; }
    const std::string& GetSpriteName() const { return spriteName; }
    void SetSprite(const std::string& name) { spriteName = name; }
    // The mask sprite, null when there is none.
    std::shared_ptr<const Sprite> FindSprite() const;
    // The mask rectangle in local units.
    Rect GetLocalRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 size{ 0.0f };
    std::string spriteName;
};

} // namespace Engine
