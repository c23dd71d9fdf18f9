#pragma once

#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Modules::Game::Character::Components {

// Turns an object back to no world rotation: the parts of a character that must stay flat on the
// screen (shadow, body, bubble) while the character's root turns to face its walking direction.
inline void KeepUpright(Engine::Transform& transform)
{
    const Engine::Transform* parent = transform.GetParent();
    const glm::quat parentRotation = parent ? parent->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform.SetLocalRotation(glm::inverse(parentRotation));
}

} // namespace Modules::Game::Character::Components
