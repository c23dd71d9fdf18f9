#pragma once

#include "game/merge/screens/MergeLoadingBubble.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::UI::Screens::MergeLoading {

// One line the loading screen may say while the dream board loads, and who says it.
struct MergeLoadingText {
    MergeLoadingBubble bubble = MergeLoadingBubble::BubbleLeft;
    std::string locaKey;

    static void Reflect(Engine::TypeBuilder<MergeLoadingText>& type);
};

} // namespace Modules::Game::UI::Screens::MergeLoading
