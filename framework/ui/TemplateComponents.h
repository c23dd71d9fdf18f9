#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Prefab;
}

namespace Modules::Framework::UI {

// Reads what a template says about its root component without building the template: the managers
// look templates up by an authored id ("settings", "merge") and must not clone one to find out.
class TemplateComponents {
public:
    // A detached copy of the first root component of the type (or a derived one), with its authored
    // values; references to objects of the template read null. Null when the root has none.
    static std::unique_ptr<Engine::Component> ReadRoot(const Engine::Prefab& prefab, const Engine::TypeInfo& type);

    template <class T>
    static std::unique_ptr<T> ReadRoot(const Engine::Prefab& prefab)
    {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Global().Find<T>();
        if (!type)
            return nullptr;
        std::unique_ptr<Engine::Component> component = ReadRoot(prefab, *type);
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            component.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
};

} // namespace Modules::Framework::UI
