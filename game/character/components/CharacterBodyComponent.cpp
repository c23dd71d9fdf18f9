#include "game/character/components/CharacterBodyComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/character/components/UprightRotation.h"

#include <cmath>

namespace Modules::Game::Character::Components {

void CharacterBodyComponent::OnLateUpdate()
{
    Engine::Transform& transform = GetTransform();
    // The root's facing: its forward (+z for a figure modelled facing away) turned about y; the
    // screen-right part of it says which way the figure looks.
    if (const Engine::Transform* parent = transform.GetParent()) {
        const glm::vec3 facing = parent->GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        if (std::abs(facing.x) > 0.05f)
            isFacingLeft = facing.x < 0.0f;
    }
    KeepUpright(transform);
    glm::vec3 scale = transform.GetLocalScale();
    const float mirrored = isFacingLeft == isDrawnFacingLeft ? 1.0f : -1.0f;
    if (scale.x * mirrored < 0.0f) {
        scale.x = -scale.x;
        transform.SetLocalScale(scale);
    }
}

void CharacterBodyComponent::Reflect(Engine::TypeBuilder<CharacterBodyComponent>& type)
{
    type.Field("isDrawnFacingLeft", &CharacterBodyComponent::isDrawnFacingLeft);
}

} // namespace Modules::Game::Character::Components
