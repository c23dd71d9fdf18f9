#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::QuestSystem::DataObjects {

// One portrait of a speaking character: the mood it shows, in colour (while the character speaks)
// and in grey (while the other one does). Sprites are named as everywhere in content.
struct QuestCharacterImage {
    std::string mood;
    std::string image;
    std::string gray;

    static void Reflect(Engine::TypeBuilder<QuestCharacterImage>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects
