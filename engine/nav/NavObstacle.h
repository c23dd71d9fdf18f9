#pragma once

#include "engine/core/Ref.h"
#include "engine/nav/NavPolygon.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavSurface;
template <class T>
class TypeBuilder;

// A polygon cut out of the scene's walkable area while the obstacle is enabled and its object
// active: a gate that is closed, a part of the map that is not open yet.
//   {"type": "NavObstacle", "polygon": [[0, 0], [4, 0], [4, 2], [0, 2]]}
// The points are in the object's frame (x and y); the obstacle is placed where its object stands
// when it is enabled, and does not follow it afterwards. It must lie inside the map's master polygon.
class NavObstacle : public Component {
public:
    NavPolygon polygon;

    // The polygon in world x and y.
    std::vector<glm::vec2> GetWorldPolygon() const;

    static void Reflect(TypeBuilder<NavObstacle>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<NavSurface> surface;
};

} // namespace Engine
