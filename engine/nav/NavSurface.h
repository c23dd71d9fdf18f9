#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class NavMap;
class NavObstacle;
template <class T>
class TypeBuilder;

// Holds the navigation map of its scene: the walkable area every NavAgent of the scene plans on.
//   {"type": "NavSurface", "map": "nav/village.nav.json"}
// Enabled NavObstacles are cut out of it: the map agents plan on is the authored one with their
// polygons added, built again (once) after the set of obstacles changed. The authored map may be
// replaced at run time (SetMap); agents plan their next walk on the new one.
class NavSurface : public Component {
public:
    std::shared_ptr<const NavMap> map;

    // The map to plan on: the authored map with the enabled obstacles cut out. Null without a map.
    const NavMap* GetMap() const;
    // The authored map alone (what is walkable whatever is open or closed).
    const NavMap* GetBaseMap() const { return map.get(); }
    void SetMap(std::shared_ptr<const NavMap> newMap);

    void AddObstacle(NavObstacle& obstacle);
    void RemoveObstacle(NavObstacle& obstacle);

    static void Reflect(TypeBuilder<NavSurface>& type);

private:
    std::vector<Ref<NavObstacle>> obstacles;
    mutable std::shared_ptr<const NavMap> combined;     // the map with the obstacles; null when stale
    mutable std::shared_ptr<const NavMap> combinedFrom; // the authored map it was built from
    mutable bool isCombinedStale = true;
};

} // namespace Engine
