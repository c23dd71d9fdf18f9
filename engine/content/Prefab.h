#pragma once

#include "engine/content/Asset.h"
#include "engine/reflection/TypeRegistry.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Prefab;

struct PrefabComponent {
    const TypeInfo* type = nullptr;
    int localIndex = -1; // -1 = no local id
    std::vector<FieldApply> fields;
};

struct PrefabObject {
    std::string name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation; // Euler degrees
    std::optional<glm::vec3> scale;
    int localIndex = -1;
    std::shared_ptr<const Prefab> nested; // "prefab": the object is an instance of another template
    std::vector<PrefabComponent> components;
    std::vector<PrefabObject> children;
};

// A parsed template ({"root": OBJECT}) or scene ({"objects": [OBJECT...]}): immutable, instantiated
// any number of times by Scene::Instantiate.
class Prefab : public Asset {
public:
    std::vector<PrefabObject> roots;
    int localIdCount = 0;
    bool isScene = false;

    const PrefabObject& GetRoot() const { return roots.front(); }
    // True when the template's root carries a component of the type (or a derived one).
    bool RootHasComponent(const TypeInfo& type) const;
};

} // namespace Engine
