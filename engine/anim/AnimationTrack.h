#pragma once

#include "engine/anim/Keyframe.h"
#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// The curves a clip plays on one object: the animator's own (path "") or a descendant named by its
// path of child names ("Icon/Glow"). Empty curves leave their property alone.
struct AnimationTrack {
    std::string path;
    std::vector<Keyframe<glm::vec3>> scale;    // local scale
    std::vector<Keyframe<glm::vec3>> position; // local position
    std::vector<Keyframe<glm::vec3>> rotation; // local rotation, Euler angles in degrees (a lean, a sway)
    std::vector<Keyframe<Color>> color;        // the object's sprite renderer colour
    std::vector<Keyframe<std::string>> sprite; // the object's sprite renderer sprite, by name

    static void Reflect(TypeBuilder<AnimationTrack>& type);
};

} // namespace Engine
