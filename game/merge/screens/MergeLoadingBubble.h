#pragma once

#include <span>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Game::UI::Screens::MergeLoading {

// Which speech bubble of the merge loading screen says a text.
enum class MergeLoadingBubble { BubbleLeft = 0,
                                BubbleRight = 1 };

// Names for content ("BubbleLeft", "BubbleRight"); defined with the reflection of MergeLoadingText.
std::span<const Engine::EnumName<MergeLoadingBubble>> EnumNames(MergeLoadingBubble);

} // namespace Modules::Game::UI::Screens::MergeLoading
