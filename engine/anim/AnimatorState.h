#pragma once

#include <memory>
#include <string>

namespace Engine {

class AnimationClip;
template <class T>
class TypeBuilder;

// A state of a controller: a clip played at a speed, once (holding its last frame) or looping.
// {"name": "Idle", "clip": "anim/idle.json", "speed": 1, "loop": true}. A state without a clip
// holds the pose it was entered with.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;

    static void Reflect(TypeBuilder<AnimatorState>& type);
};

} // namespace Engine
