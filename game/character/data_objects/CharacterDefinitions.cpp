#include "game/character/data_objects/CharacterDefinitions.h"

#include "engine/reflection/FieldCodec.h"
#include "game/character/data_objects/CharacterDefinition.h"

namespace Modules::Game::Character::DataObjects {

const CharacterDefinition* CharacterDefinitions::FindById(std::string_view characterId) const
{
    // A template without a character has no id, so the empty id finds nothing.
    if (characterId.empty())
        return nullptr;
    for (const auto& definition : items)
        if (definition && definition->GetCharacterId() == characterId)
            return definition.get();
    return nullptr;
}

void CharacterDefinitions::Reflect(Engine::TypeBuilder<CharacterDefinitions>& type)
{
    type.Field("items", &CharacterDefinitions::items);
}

} // namespace Modules::Game::Character::DataObjects
