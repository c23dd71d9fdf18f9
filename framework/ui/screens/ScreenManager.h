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

namespace Modules::Framework::UI::Screens {

class ScreenArgs;
class ScreenBehaviour;

// Creates screens from their templates on demand and keeps exactly one visible. Modes and a few
// screens ask for screens by id ("merge", "quest"); the manager never shows one by itself.
//   {"type": "ScreenManager", "screenPrefabs": ["ui/screens/main.prefab.json", ...]}
class ScreenManager : public Engine::Component {
public:
    // Creates the screen if needed (Init runs then, with args) and makes it the only visible one. An
    // id without a template hides every screen.
    void Show(const std::string& screenId, std::shared_ptr<ScreenArgs> args = nullptr);
    // Calls Hide on the screen with the id, if one was created.
    void Hide(const std::string& screenId);
    // The first created screen with the id, or null.
    ScreenBehaviour* Find(const std::string& screenId) const;
    // Clones the screen's template at the top level of the scene; null (and a warning) when there is
    // no template or the clone carries no ScreenBehaviour.
    ScreenBehaviour* Create(const std::string& screenId);
    // The first template whose ScreenBehaviour has the id, or null.
    std::shared_ptr<const Engine::Prefab> FindPrefab(const std::string& screenId) const;
    // The screens created so far, in creation order. They live as long as the scene.
    std::vector<ScreenBehaviour*> GetScreens() const;

    static void Reflect(Engine::TypeBuilder<ScreenManager>& type);

private:
    struct Template {
        std::shared_ptr<const Engine::Prefab> prefab;
        bool isScreen = false; // the root carries a ScreenBehaviour
        std::string screenId;
    };
    const std::vector<Template>& GetTemplates() const;

    std::vector<std::shared_ptr<const Engine::Prefab>> screenPrefabs;
    std::vector<Engine::Ref<ScreenBehaviour>> screens;
    // The ids of screenPrefabs, read once (templates are immutable); rebuilt if the list changes.
    mutable std::vector<Template> templates;
};

} // namespace Modules::Framework::UI::Screens
