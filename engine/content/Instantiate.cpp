// Scene::Instantiate and friends: building live objects from parsed templates.

#include "engine/content/InstantiateContext.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"

namespace Engine {

// Builds one description and its children depth first. Local ids go into the context as objects
// appear, and each component is queued in pending with its description; the caller applies the
// fields once everything is built, because a field may refer to an object that comes later in the
// file.
std::unique_ptr<SceneObject> Scene::BuildObject(const PrefabObject& description, InstantiateContext& context,
                                                PendingFields& pending)
{
    // The object is built detached from the tree, so no hook runs until the whole template is ready
    // and its references are filled in.
    std::unique_ptr<SceneObject> object;
    // BuildPrefab gives the nested template its own context, so its local ids, which also count
    // from 0, cannot overwrite slots of this one. Its fields are applied before the overrides
    // below, and an empty name keeps the name its root already has.
    if (description.nested) {
        object = BuildPrefab(*description.nested);
        if (!description.name.empty())
            object->SetName(description.name);
    } else {
        object = std::make_unique<SceneObject>(*this, description.name);
    }
    if (description.active)
        object->isActiveSelf = *description.active;
    if (description.layer)
        object->layer = *description.layer;
    Transform& transform = object->GetTransform();
    if (description.position)
        transform.SetLocalPosition(*description.position);
    if (description.rotation)
        transform.SetLocalEulerAngles(*description.rotation);
    if (description.scale)
        transform.SetLocalScale(*description.scale);
    // An index of -1 means no id; cast to size_t it would land far outside the slots.
    if (description.localIndex >= 0)
        context.Set(description.localIndex, object.get(), nullptr);

    for (const PrefabComponent& componentDescription : description.components) {
        Component& component = object->AddComponent(componentDescription.type->createComponent());
        if (componentDescription.localIndex >= 0)
            context.Set(componentDescription.localIndex, object.get(), &component);
        // Both pointers are kept until the fields are applied, so the description must outlive
        // this call.
        pending.emplace_back(&component, &componentDescription);
    }
    for (const PrefabObject& childDescription : description.children) {
        std::unique_ptr<SceneObject> child = BuildObject(childDescription, context, pending);
        object->AdoptChild(std::move(child), object->children.size());
    }
    return object;
}

// Builds the first root only, so the template must have at least one.
std::unique_ptr<SceneObject> Scene::BuildPrefab(const Prefab& prefab)
{
    InstantiateContext context(prefab.localIdCount);
    PendingFields pending;
    std::unique_ptr<SceneObject> root = BuildObject(prefab.GetRoot(), context, pending);
    for (const auto& [component, description] : pending)
        for (const FieldApply& apply : description->fields)
            apply(component, context);
    return root;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, SceneObject* parent)
{
    std::unique_ptr<SceneObject> root = BuildPrefab(prefab);
    SceneObject& reference = *root;
    Attach(std::move(root), parent);
    return reference;
}

// All roots share one context and one pending list, so a field in one root can refer to an object
// in another.
void Scene::InstantiateRoots(const Prefab& prefab)
{
    InstantiateContext context(prefab.localIdCount);
    PendingFields pending;
    std::vector<std::unique_ptr<SceneObject>> built;
    for (const PrefabObject& description : prefab.roots)
        built.push_back(BuildObject(description, context, pending));
    for (const auto& [component, description] : pending)
        for (const FieldApply& apply : description->fields)
            apply(component, context);
    // Every root joins the scene before any of them comes alive, as when a scene is loaded and then
    // started: a component finds the managers of every root of the file when it is created.
    std::vector<SceneObject*> attached;
    for (auto& root : built) {
        attached.push_back(root.get());
        root->isAttached = true;
        root->parent = nullptr;
        roots.push_back(std::move(root));
    }
    RebuildRootViews();
    MarkHierarchyChanged();
    // In a scene that has not started, the roots are only stored; nothing is enabled here.
    if (!isStarted)
        return;
    std::vector<Component*> toEnable;
    std::vector<Component*> toDisable;
    // Collects from the new roots only and runs activation after the last, leaving roots that were
    // already in the scene alone.
    for (SceneObject* root : attached)
        root->PropagateActive(true, toEnable, toDisable);
    RunActivation(toEnable, toDisable);
}

// Checks the first root's own components, then follows its chain of nested templates; components
// on children do not count.
bool Prefab::RootHasComponent(const TypeInfo& type) const
{
    if (roots.empty())
        return false;
    const PrefabObject* object = &roots.front();
    for (const PrefabComponent& component : object->components)
        if (component.type->IsA(type))
            return true;
    return object->nested && object->nested->RootHasComponent(type);
}

} // namespace Engine
