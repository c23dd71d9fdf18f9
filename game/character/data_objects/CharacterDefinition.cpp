/*
 * Reads a character's id out of its prefab on the first request and keeps it, so repeated lookups
 * by id do not search the template again.
 */
#include "game/character/data_objects/CharacterDefinition.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/ui/TemplateComponents.h"
#include "game/character/components/CharacterComponent.h"

namespace Modules::Game::Character::DataObjects {

const std::string& CharacterDefinition::GetCharacterId() const
{
    // readFrom shares ownership of the old prefab, so a new one cannot take over its address and
    // pass for it.
    if (!isRead || readFrom != prefab) {
        isRead = true;
        readFrom = prefab;
        // Cleared first, so a prefab without a character does not keep the former id.
        characterId.clear();
        if (prefab)
            if (auto character = Framework::UI::TemplateComponents::ReadRoot<Components::CharacterComponent>(*prefab))
                characterId = character->characterId;
    }
    return characterId;
}

void CharacterDefinition::Reflect(Engine::TypeBuilder<CharacterDefinition>& type)
{
    type.Field("prefab", &CharacterDefinition::prefab);
}

} // namespace Modules::Game::Character::DataObjects
