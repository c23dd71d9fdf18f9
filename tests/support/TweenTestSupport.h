#pragma once

#include "support/RuntimeFixture.h"

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

namespace Testing {

// A started runtime (one frame has run, game time 0) and helpers for tween tests. Tweens made now
// play from the next frame on, so StepSeconds(d) brings a tween of duration d to its end.
class TweenFixture : public RuntimeFixture {
protected:
    TweenFixture() { Step(1); }

    Engine::SceneObject& MakeObject(const char* name = "Thing", glm::vec3 position = glm::vec3(0.0f))
    {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    static glm::vec3 LocalPosition(const Engine::SceneObject& object) { return object.GetTransform().GetLocalPosition(); }
    static bool IsActive(const Engine::Ref<Engine::Tween>& tween) { return tween && tween->IsActive(); }
    static Engine::TweenManager& Manager() { return Engine::TweenManager::Current(); }
};

} // namespace Testing
