#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::DecorationSystem::Components {

class DecorationDetail;

// One look of a decoration: the variant's object (a child of the DecorationAsset) with its detail
// pieces below it.
//   {"type": "DecorationComponent", "thumbnail": "emoji:🪑", "isSelectable": true, "delayIncrement": 0.001}
class DecorationComponent : public Engine::Component {
public:
    std::string thumbnail;         // sprite name of the picture in the choose-option popup
    bool isSelectable = true;      // whether the player and quest steps may choose it
    float delayIncrement = 0.001f; // extra start delay per detail, in seconds

    // Each plays the detail animation of the same name on every detail of the variant, detail i
    // starting i * delayIncrement later; only the last detail calls onComplete, so it runs once when
    // the whole variant has finished. A variant without details plays it on a detail of its own
    // object (even while inactive), else calls onComplete at once.
    void PlaySpawnAnimation(std::function<void()> onComplete);
    void PlayDestroyAnimation(std::function<void()> onComplete);
    void PlayChangeAnimation(std::function<void()> onComplete);

    // The details on this object and its active descendants, in hierarchy order.
    std::vector<DecorationDetail*> FindDetails() const;

    static void Reflect(Engine::TypeBuilder<DecorationComponent>& type);

private:
    using DetailAnimation = void (DecorationDetail::*)(float, std::function<void()>);
    void Play(DetailAnimation animation, std::function<void()> onComplete);
};

} // namespace Modules::Game::DecorationSystem::Components
