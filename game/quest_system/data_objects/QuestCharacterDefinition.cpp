/*
 * Picks a character's portrait sprite for a mood and maps the character and portrait fields to
 * their content names.
 */
#include "game/quest_system/data_objects/QuestCharacterDefinition.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Game::QuestSystem::DataObjects {

std::string QuestCharacterDefinition::GetImageByMood(std::string_view mood, bool gray) const
{
    if (images.empty())
        return {};
    // Starting from the first portrait makes it the fallback. With happy and sad portraits,
    // "angry" yields happy; the first of two sad entries wins. An empty grey sprite is returned as
    // it is, without falling back to the colour one.
    const QuestCharacterImage* chosen = &images.front();
    for (const QuestCharacterImage& entry : images)
        if (entry.mood == mood) {
            chosen = &entry;
            break;
        }
    return gray ? chosen->gray : chosen->image;
}

void QuestCharacterImage::Reflect(Engine::TypeBuilder<QuestCharacterImage>& type)
{
    type.Field("mood", &QuestCharacterImage::mood)
        .Field("image", &QuestCharacterImage::image)
        .Field("gray", &QuestCharacterImage::gray);
}

void QuestCharacterDefinition::Reflect(Engine::TypeBuilder<QuestCharacterDefinition>& type)
{
    type.Field("name", &QuestCharacterDefinition::name).Field("images", &QuestCharacterDefinition::images);
}

} // namespace Modules::Game::QuestSystem::DataObjects
