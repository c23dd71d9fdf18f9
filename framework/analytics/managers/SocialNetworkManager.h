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

// Starts the social network and tells it whenever the app becomes active: on its first frame and on
// every return from pause. It needs only the privacy policy confirmed.
class SocialNetworkManager : public Engine::Component {
public:
    Engine::Ref<Legal::Managers::LegalManager> legalManager;

    // The social SDK's own flag.
    bool IsInitialized() const;

    static void Reflect(Engine::TypeBuilder<SocialNetworkManager>& type);

protected:
    void OnStart() override;
    void OnAppPause(bool isPaused) override;

private:
    void ActivateWithConsent();
};

} // namespace Modules::Framework::Analytics::Managers
