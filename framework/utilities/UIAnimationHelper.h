#pragma once

#include <functional>

namespace Engine {
class Button;
class Sequence;
} // namespace Engine

namespace Modules::Framework::Utilities {

// The press animation every framework button plays after a click.
class UIAnimationHelper {
public:
    static constexpr float PressedScale = 1.1f;
    static constexpr double GrowSeconds = 0.3;
    static constexpr double SettleSeconds = 0.2;

    // A new sequence on the button's own scale that plays at once: to (1.1, 1.1, 1.1) in 0.3 s, then
    // to (1, 1, 1) in 0.2 s, both with the default easing. The scales are absolute, so a press
    // during a running animation settles at 1 all the same. The sequence belongs to the button: it
    // ends, without completing, when the button is destroyed.
    static Engine::Sequence& AnimateButton(Engine::Button& button);
    // The same sequence, with the handler installed as its completion callback.
    static Engine::Sequence& OnComplete(Engine::Sequence& sequence, std::function<void()> handler);
};

} // namespace Modules::Framework::Utilities
