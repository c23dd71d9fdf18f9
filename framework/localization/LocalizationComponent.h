#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Localization {

class LocalizationManager;

// Fills a label that shows one fixed text with that text in the current language: on its first frame
// and whenever the language-change channel fires. The manager is looked up each time the component
// is enabled; without one the label keeps its authored text.
class LocalizationComponent : public Engine::Component {
public:
    Engine::Ref<LocalizationManager> localizationManager;
    Engine::Ref<Engine::Label> textPanel;
    std::string locaKey;

    void UpdateTextPanel();

    static void Reflect(Engine::TypeBuilder<LocalizationComponent>& type);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    bool hasStarted = false;
    Engine::Subscription languageSubscription;
};

} // namespace Modules::Framework::Localization
