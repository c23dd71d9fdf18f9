#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Character::Components {

// A character's speech bubble: shown with a text for a while, then it hides itself. It always reads
// upright, however its character turns.
class CharacterBubbleComponent : public Engine::Component {
public:
    Engine::Ref<Engine::Label> textBubble;
    // Game time in seconds at which the bubble hides. Before the first Show it lies before any game
    // time (the first frame runs at time 0), so a bubble that is active without having been shown
    // hides on its first frame.
    double timeUntilHide = -1.0;

    // Shows the bubble with the text for `duration` seconds; a second call while it is visible
    // replaces the text and restarts the countdown.
    void Show(const std::string& text, float duration);

    static void Reflect(Engine::TypeBuilder<CharacterBubbleComponent>& type);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
};

} // namespace Modules::Game::Character::Components
