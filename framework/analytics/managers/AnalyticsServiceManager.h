#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Legal::Managers {
class LegalManager;
}

namespace Modules::Framework::Analytics::Managers {

// Starts the analytics service, and only with the player's consent to both documents. It is one of
// the templates the consent gate clones when the player leaves it with consent stored.
class AnalyticsServiceManager : public Engine::Component {
public:
    Engine::Ref<Legal::Managers::LegalManager> legalManager;

    bool IsInitialized() const { return isInitialized; }

    static void Reflect(Engine::TypeBuilder<AnalyticsServiceManager>& type);

protected:
    void OnCreate() override;

private:
    bool isInitialized = false;
};

} // namespace Modules::Framework::Analytics::Managers
