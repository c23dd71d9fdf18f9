#pragma once

#include "engine/content/Asset.h"
#include "game/quest_system/data_objects/QuestCharacterImage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::QuestSystem::DataObjects {

// A character who speaks in story dialogues: a displayed name (a localization key) and one portrait
// per mood. The first portrait stands in for any mood the character has no portrait of.
class QuestCharacterDefinition : public Engine::Asset {
public:
    std::string name;
    std::vector<QuestCharacterImage> images;

    // The sprite of the first portrait with the mood (else of the first portrait), grey or in colour;
    // empty when the character has no portraits.
    std::string GetImageByMood(std::string_view mood, bool gray) const;

    static void Reflect(Engine::TypeBuilder<QuestCharacterDefinition>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects
