#pragma once

#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Character::Components {

// The drawn figure of a character. Our figures are flat pictures, so instead of turning with the
// character's root (which faces its walking direction by a turn about the screen's vertical axis)
// the body stays flat on the screen and mirrors itself when the character faces left.
// `isDrawnFacingLeft` says which way the picture looks when not mirrored.
class CharacterBodyComponent : public Engine::Component {
public:
    bool isDrawnFacingLeft = true;

    bool IsFacingLeft() const { return isFacingLeft; }

    static void Reflect(Engine::TypeBuilder<CharacterBodyComponent>& type);

protected:
    void OnLateUpdate() override;

private:
    bool isFacingLeft = true;
};

} // namespace Modules::Game::Character::Components
