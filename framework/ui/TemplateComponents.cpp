#include "framework/ui/TemplateComponents.h"

#include "engine/content/InstantiateContext.h"
#include "engine/content/Prefab.h"

namespace Modules::Framework::UI {

std::unique_ptr<Engine::Component> TemplateComponents::ReadRoot(const Engine::Prefab& prefab,
                                                                const Engine::TypeInfo& type)
{
    if (prefab.roots.empty())
        return nullptr;
    const Engine::PrefabObject& root = prefab.GetRoot();
    // A root that is an instance of another template carries that template's components first, as
    // a built copy would.
    if (root.nested)
        if (auto nested = ReadRoot(*root.nested, type))
            return nested;
    for (const Engine::PrefabComponent& description : root.components) {
        if (!description.type || !description.type->IsA(type) || !description.type->createComponent)
            continue;
        std::unique_ptr<Engine::Component> component = description.type->createComponent();
        // No object of the template exists, so every reference resolves to null.
        Engine::InstantiateContext noObjects(prefab.localIdCount);
        for (const Engine::FieldApply& apply : description.fields)
            apply(component.get(), noObjects);
        return component;
    }
    return nullptr;
}

} // namespace Modules::Framework::UI
