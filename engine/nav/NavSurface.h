#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class NavMap;
template <class T>
class TypeBuilder;

// Holds the navigation map of its scene: the walkable area every NavAgent of the scene plans on.
//   {"type": "NavSurface", "map": "nav/village.nav.json"}
// The map may be replaced at run time (SetMap); agents plan their next walk on the new one.
class NavSurface : public Component {
public:
    std::shared_ptr<const NavMap> map;

    const NavMap* GetMap() const { return map.get(); }
    void SetMap(std::shared_ptr<const NavMap> newMap) { map = std::move(newMap); }

    static void Reflect(TypeBuilder<NavSurface>& type);
};

} // namespace Engine
