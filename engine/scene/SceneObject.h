#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of a scene: a name, an own active flag, a parent and children, a transform, a layer and
// components. Objects are owned by their parent (roots by the scene) and destroyed through
// Scene::Destroy, which takes effect at the end of the frame.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene& GetScene() const { return *scene; }

    SceneObject* GetParent() const { return parent; }
    // Moves this object under another parent (null: to the scene's top level), at the end of its
    // children. The local transform is kept unless keepWorldPosition is set.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    const std::vector<SceneObject*>& GetChildren() const { return childViews; }
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    SceneObject* FindChild(std::string_view childName) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;
    bool IsDestroyRequested() const { return isDestroyRequested; }

    // Adds a component. On an object that is active in the hierarchy it is created and enabled during
    // the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->template NoteFrameHooksOf<T>();
        T& reference = *component;
        Attach(std::move(component));
        return reference;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components; }

    template <class T>
    T* FindComponent() const
    {
        for (const auto& component : components)
            if (IsOfType<T>(*component) && !component->IsDestroyRequested())
                return dynamic_cast<T*>(component.get());
        return nullptr;
    }

    // Depth-first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* FindComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !isActiveInHierarchy)
            return nullptr;
        if (T* own = FindComponent<T>())
            return own;
        for (SceneObject* child : childViews)
            if (T* found = child->FindComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectComponents(result, includeInactive);
        return result;
    }

    template <class T>
    T* FindComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->parent)
            if (T* found = object->FindComponent<T>())
                return found;
        return nullptr;
    }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectComponents(std::vector<T*>& result, bool includeInactive) const
    {
        if (!includeInactive && !isActiveInHierarchy)
            return;
        for (const auto& component : components)
            if (IsOfType<T>(*component) && !component->IsDestroyRequested())
                result.push_back(dynamic_cast<T*>(component.get()));
        for (SceneObject* child : childViews)
            child->CollectComponents(result, includeInactive);
    }

    // Whether the component is a T (its own type, or one derived from T). Scene-wide lookups ask this
    // of every component of the scene, and a dynamic_cast that fails costs hundreds of instructions;
    // the scene remembers the answer for each pair of types, as it never changes for a pair.
    template <class T>
    bool IsOfType(const Component& component) const
    {
        return IsOfType(component, typeid(T), [](const Component* candidate) { return dynamic_cast<const T*>(candidate) != nullptr; });
    }
    bool IsOfType(const Component& component, const std::type_info& type, bool (*test)(const Component*)) const;

    Component& Attach(std::unique_ptr<Component> component);
    // Recomputes the hierarchy flag of this subtree, collecting components that must be enabled or
    // disabled; the caller runs their hooks once all flags are consistent.
    void PropagateActive(bool parentActive, std::vector<Component*>& toEnable, std::vector<Component*>& toDisable);
    void AdoptChild(std::unique_ptr<SceneObject> child, size_t index);
    std::unique_ptr<SceneObject> ReleaseChild(SceneObject& child);
    void RebuildChildViews();

    Scene* scene;
    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<SceneObject*> childViews; // children.get(), kept in step with children
    std::vector<std::unique_ptr<Component>> components;
    Transform transform;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDestroyRequested = false;
    bool isAttached = false; // false while a loader builds it, before it joins the scene's tree
};

} // namespace Engine
