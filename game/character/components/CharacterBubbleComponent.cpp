/*
 * Shows a speech bubble by switching its scene object on, and hides it by switching the same
 * object off once game time passes the stored deadline.
 */
#include "game/character/components/CharacterBubbleComponent.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/character/components/UprightRotation.h"

namespace Modules::Game::Character::Components {

void CharacterBubbleComponent::Show(const std::string& text, float duration)
{
    // Shown at 10 s for 3 s, the deadline is 13; the comparison in OnUpdate is strict, so the
    // bubble goes on the first update later than 13.
    timeUntilHide = Engine::Time::GameTime() + duration;
    GetSceneObject().SetActive(true);
    if (Engine::Label* label = textBubble.Get())
        label->SetText(text);
}

void CharacterBubbleComponent::OnUpdate()
{
    if (timeUntilHide < Engine::Time::GameTime())
        GetSceneObject().SetActive(false);
}

void CharacterBubbleComponent::OnLateUpdate() { KeepUpright(GetTransform()); }

void CharacterBubbleComponent::Reflect(Engine::TypeBuilder<CharacterBubbleComponent>& type)
{
    type.Field("textBubble", &CharacterBubbleComponent::textBubble);
}

} // namespace Modules::Game::Character::Components
