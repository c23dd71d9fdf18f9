#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Tutorial::Components {
class TutorialComponent;
}

namespace Modules::Game::Tutorial::Managers {

class TutorialStateManager;

// Creates every hint of the world map from its template when it is created, hidden, and answers
// whether one is showing, so that at most one shows at a time.
//   {"type": "TutorialManager", "tutorialPrefabs": ["tutorial/FirstQuest.prefab.json", ...]}
// Place it after the managers the hints look up: a hint's creation step runs while it is cloned.
class TutorialManager : public Engine::Component {
public:
    std::vector<std::shared_ptr<const Engine::Prefab>> tutorialPrefabs;
    std::vector<Engine::Ref<Components::TutorialComponent>> tutorials; // the created hints, in template order

    // Clones each template (no parent) and hides the clone; a template without a TutorialComponent is
    // skipped with the error "Missing TutorialComponent: " + its name.
    void SetupTutorials();
    bool IsAnyTutorialVisible() const;
    void MarkDone(const std::string& tutorialId);
    bool IsTutorialDone(const std::string& tutorialId) const;

    static void Reflect(Engine::TypeBuilder<TutorialManager>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<TutorialStateManager> tutorialStateManager;
};

} // namespace Modules::Game::Tutorial::Managers
