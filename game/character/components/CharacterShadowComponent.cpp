/*
 * Sets the shadow's local rotation to the inverse of its parent's world rotation.
 */
#include "game/character/components/CharacterShadowComponent.h"

#include "game/character/components/UprightRotation.h"

void CharacterShadowComponent::OnLateUpdate() { Modules::Game::Character::Components::KeepUpright(GetTransform()); }
