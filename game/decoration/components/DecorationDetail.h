#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {
class Sequence;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::DecorationSystem::Components {

// One sprite piece of a decoration variant. It places itself in depth by its height on the map, with
// the map's rule z = -30 + 4y (higher up the map is further back), once on its first frame and again
// whenever one of its animations starts; it is not re-sorted every frame.
//
// Its animations move its local height and punch its scale, each as one timed sequence that waits
// out the given delay and ends by calling onComplete.
//   {"type": "DecorationDetail", "showDebug": false}
class DecorationDetail : public Engine::Component {
public:
    // The depth formula's divisor and offset; fixed, so every detail and character sorts alike.
    static constexpr float globalZScale = 1.0f;
    static constexpr float globalZOffset = -30.0f;

    bool showDebug = false; // logs every depth computation as a warning

    glm::vec2 GetPosition() const;

    void SortDepthPosition();
    // Drops from 2 units above its current height in 0.3 s, then punches. A running animation is
    // stopped where it is.
    void PlaySpawnAnimation(float delay, std::function<void()> onComplete);
    // Punches, then rises 12 units in 0.5 s and stays there: whoever started it removes the
    // decoration in onComplete. A running animation is stopped where it is.
    void PlayDestroyAnimation(float delay, std::function<void()> onComplete);
    // Punches. A running animation is first jumped to its end (a detail still falling into place
    // snaps to its resting place), then stopped.
    void PlayChangeAnimation(float delay, std::function<void()> onComplete);

    // The animation now running, or null.
    const Engine::Tween* FindAnimation() const;

    static void Reflect(Engine::TypeBuilder<DecorationDetail>& type);

protected:
    void OnStart() override;

private:
    enum class Running { Stop,
                         Complete };
    // Sorts, ends the running animation as asked and starts an empty sequence with the delay.
    Engine::Sequence& BeginAnimation(float delay, Running running);

    Engine::Ref<Engine::Tween> animation;
};

} // namespace Modules::Game::DecorationSystem::Components
