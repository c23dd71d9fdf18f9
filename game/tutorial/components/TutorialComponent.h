#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Tutorial::Managers {
class TutorialManager;
}

namespace Modules::Game::Tutorial::Components {

// The base of every hint of the world map, on the hint's root object. The tutorial manager creates
// each hint hidden; the hint listens for its situation while hidden, shows itself when it arises and
// nothing else is showing, and is marked done and hidden for good when the player has done what it
// asks. Derived hints look up their managers and subscribe to their triggers in OnCreate, after the
// base's.
class TutorialComponent : public Engine::Component {
public:
    std::string tutorialId;         // the hint's id in "tutorialstates"
    std::string tutorialIdPrevious; // a hint that must be done first (for hints that ask CheckPrevious); empty for none

    virtual void Show();
    virtual void Hide();

    bool IsVisible() const;
    bool IsDone() const;
    bool IsPreviousDone() const;
    // True without a previous hint, else whether it is done.
    bool CheckPrevious() const;

    static void Reflect(Engine::TypeBuilder<TutorialComponent>& type);

protected:
    void OnCreate() override;

    Engine::Ref<Managers::TutorialManager> tutorialManager;
};

} // namespace Modules::Game::Tutorial::Components
