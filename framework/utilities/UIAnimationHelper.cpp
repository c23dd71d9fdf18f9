/*
 * Builds the grow-and-settle scale sequence for a button press and returns it by reference, so
 * that a caller can add a completion handler through OnComplete.
 */
#include "framework/utilities/UIAnimationHelper.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Modules::Framework::Utilities {

Engine::Sequence& UIAnimationHelper::AnimateButton(Engine::Button& button)
{
    Engine::SceneObject& object = button.GetSceneObject();
    Engine::Sequence& sequence = Engine::Tweens::CreateSequence();
    sequence.SetTarget(button);
    // Append runs the second scale after the first, so the whole press takes 0.5 s.
    sequence.Append(Engine::Tweens::Scale(object, glm::vec3(PressedScale), GrowSeconds))
        .Append(Engine::Tweens::Scale(object, glm::vec3(1.0f), SettleSeconds));
    return sequence;
}

Engine::Sequence& UIAnimationHelper::OnComplete(Engine::Sequence& sequence, std::function<void()> handler)
{
    sequence.OnComplete(std::move(handler));
    return sequence;
}

} // namespace Modules::Framework::Utilities
