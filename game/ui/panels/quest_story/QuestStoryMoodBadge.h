#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::UI::Panels::QuestStory {

// The small badge a portrait wears for a mood (an emoji in its corner).
struct QuestStoryMoodBadge {
    std::string mood;
    std::string sprite;

    static void Reflect(Engine::TypeBuilder<QuestStoryMoodBadge>& type);
};

} // namespace Modules::Game::UI::Panels::QuestStory
