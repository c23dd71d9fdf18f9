#pragma once

namespace Engine {

// Registers the animation assets (AnimationClip, AnimatorController) and the Animator component.
void RegisterAnimTypes();

} // namespace Engine
