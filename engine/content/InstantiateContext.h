#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class SceneObject;

// The live objects made for the local ids of one template while it is being instantiated; authored
// references resolve through it, so references inside a template point at the new copies.
class InstantiateContext {
public:
    explicit InstantiateContext(int idCount) : slots(static_cast<size_t>(idCount)) {}

    struct Slot {
        SceneObject* object = nullptr;
        Component* component = nullptr; // null when the id names an object
    };

    void Set(int index, SceneObject* object, Component* component)
    {
        slots[static_cast<size_t>(index)] = { object, component };
    }
    const Slot& Get(int index) const { return slots[static_cast<size_t>(index)]; }

private:
    std::vector<Slot> slots;
};

} // namespace Engine
