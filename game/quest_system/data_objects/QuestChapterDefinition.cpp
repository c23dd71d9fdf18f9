/*
 * Finds a quest within one chapter by a linear search and maps the chapter's fields to their
 * content names. The search passes over null entries and hands out a pointer that the chapter's
 * list keeps alive.
 */
#include "game/quest_system/data_objects/QuestChapterDefinition.h"

#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/data_objects/QuestDefinition.h"

namespace Modules::Game::QuestSystem::DataObjects {

const QuestDefinition* QuestChapterDefinition::FindById(std::string_view questId) const
{
    for (const auto& quest : quests)
        if (quest && quest->questId == questId)
            return quest.get();
    return nullptr;
}

void QuestChapterDefinition::Reflect(Engine::TypeBuilder<QuestChapterDefinition>& type)
{
    // The strings are the content names, separate from the members they are bound to.
    type.Field("chapterId", &QuestChapterDefinition::chapterId)
        .Field("title", &QuestChapterDefinition::title)
        .Field("subTitle", &QuestChapterDefinition::subTitle)
        .Field("slug", &QuestChapterDefinition::slug)
        .Field("thumbnail", &QuestChapterDefinition::thumbnail)
        .Field("quests", &QuestChapterDefinition::quests);
}

} // namespace Modules::Game::QuestSystem::DataObjects
