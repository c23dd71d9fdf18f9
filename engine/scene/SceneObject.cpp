/*
 * Keeps a scene object's place in the tree and the active state that follows from it. The
 * `children` list owns the child objects and `childViews` mirrors it with plain pointers, so each
 * change to the first is followed by a rebuild of the second. Activity changes take two steps:
 * PropagateActive settles the flags of a whole subtree and collects the affected components, then
 * the scene's RunActivation runs their hooks, which therefore see finished flags.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)), transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active)
{
    if (isActiveSelf == active)
        return;
    isActiveSelf = active;
    // A root takes the scene's started state as its parent state; an object not yet attached
    // counts as under an inactive parent.
    const bool parentActive = parent ? parent->isActiveInHierarchy : isAttached && scene->IsStarted();
    // With both inactive, nothing in the subtree can change; the new isActiveSelf takes effect
    // when a parent is next activated.
    if (parentActive == false && isActiveInHierarchy == false)
        return;
    std::vector<Component*> toEnable;
    std::vector<Component*> toDisable;
    PropagateActive(parentActive, toEnable, toDisable);
    scene->RunActivation(toEnable, toDisable);
}

void SceneObject::PropagateActive(bool parentActive, std::vector<Component*>& toEnable,
                                  std::vector<Component*>& toDisable)
{
    const bool active = parentActive && isActiveSelf && !isDestroyRequested;
    if (active != isActiveInHierarchy) {
        isActiveInHierarchy = active;
        for (const auto& component : components) {
            // Activation skips components that are switched off. Deactivation tests isLive
            // instead, so only those whose OnEnable ran are disabled.
            if (active && component->IsEnabled())
                toEnable.push_back(component.get());
            else if (!active && component->isLive)
                toDisable.push_back(component.get());
        }
    }
    // Parents are collected before their children, and the stable sort in RunActivation keeps that
    // order among equal execution orders.
    for (SceneObject* child : childViews)
        child->PropagateActive(active, toEnable, toDisable);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    assert(component && !component->owner);
    Component& reference = *component;
    reference.owner = this;
    // typeid of the reference yields the dynamic type. The order must be set before the frame
    // lists are next sorted; unregistered types keep 0.
    if (const TypeInfo* type = TypeRegistry::Global().FindByType(typeid(reference)))
        reference.executionOrder = type->executionOrder;
    components.push_back(std::move(component));
    scene->MarkHierarchyChanged();
    if (isActiveInHierarchy)
        reference.RunEnable();
    return reference;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition)
{
    if (newParent == parent)
        return;
    assert(!newParent || (&newParent->GetScene() == scene && !newParent->IsDescendantOf(*this) && newParent != this));
    // Taken before the move, since the new parent changes what the local values mean.
    const glm::mat4 world = transform.GetLocalToWorld();

    // Holds ownership between release and attach. The release leaves isActiveInHierarchy alone, so
    // a move between two active parents runs no enable or disable hooks.
    std::unique_ptr<SceneObject> self;
    if (parent)
        self = parent->ReleaseChild(*this);
    else
        self = scene->ReleaseRoot(*this);
    scene->Attach(std::move(self), newParent);

    if (keepWorldPosition) {
        // Only the translation column is used: at world x 12 under an unrotated, unscaled parent
        // at x 10, the local x becomes 2.
        const glm::mat4 local = newParent ? glm::inverse(newParent->GetTransform().GetLocalToWorld()) * world : world;
        transform.SetLocalPosition(glm::vec3(local[3]));
    } else {
        transform.Invalidate();
    }
}

size_t SceneObject::GetSiblingIndex() const
{
    const std::vector<SceneObject*>& siblings = parent ? parent->childViews : scene->rootViews;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index)
{
    auto& owners = parent ? parent->children : scene->roots;
    auto it = std::find_if(owners.begin(), owners.end(), [this](const auto& owned) { return owned.get() == this; });
    if (it == owners.end())
        return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    owners.erase(it);
    // The index counts positions after the removal: moving A to 2 in A B C D gives B C A D. Larger
    // values mean the end.
    index = std::min(index, owners.size());
    owners.insert(owners.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (parent)
        parent->RebuildChildViews();
    else
        scene->RebuildRootViews();
    // Sibling order decides the update order among components of equal execution order.
    scene->MarkHierarchyChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

SceneObject* SceneObject::FindChild(std::string_view childName) const
{
    for (SceneObject* child : childViews)
        if (child->name == childName)
            return child;
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const
{
    for (const SceneObject* object = parent; object; object = object->parent)
        if (object == &ancestor)
            return true;
    return false;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, size_t index)
{
    child->parent = this;
    index = std::min(index, children.size());
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    RebuildChildViews();
}

std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject& child)
{
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& owned) { return owned.get() == &child; });
    assert(it != children.end());
    std::unique_ptr<SceneObject> released = std::move(*it);
    children.erase(it);
    RebuildChildViews();
    released->parent = nullptr;
    return released;
}

void SceneObject::RebuildChildViews()
{
    childViews.clear();
    childViews.reserve(children.size());
    for (const auto& child : children)
        childViews.push_back(child.get());
}

bool SceneObject::IsOfType(const Component& component, const std::type_info& type, bool (*test)(const Component*)) const
{
    // The answer depends only on the two types, so `test` runs once per pair and the false stored
    // here is overwritten at once.
    const auto [entry, isNew] = scene->isOfType.try_emplace(Scene::TypePair{ &typeid(component), &type }, false);
    if (isNew)
        entry->second = test(&component);
    return entry->second;
}

} // namespace Engine
