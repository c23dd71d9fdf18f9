/*
 * Answers lookups over the story's chapters and quests and checks their ids for duplicates.
 * Lookups by id walk the story chapters and then the developer chapters, while the successor and
 * the first chapter come from the story list alone. Null entries are skipped during searches.
 * Returned pointers are borrowed from the shared pointers in the lists, so they need the content
 * to stay loaded and unchanged.
 */
#include "game/quest_system/data_objects/QuestChapterCollection.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/QuestMessages.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"

#include <unordered_map>
#include <utility>

namespace Modules::Game::QuestSystem::DataObjects {
namespace {

// Counts ids in the order first met, so warnings come out in content order.
class IdTally {
public:
    void Count(const std::string& id)
    {
        // try_emplace leaves an existing count alone, so an id enters the order list just once.
        // Counting q1, q2, q1 gives q1 = 2, q2 = 1 and the order q1, q2.
        auto [it, isNew] = counts.try_emplace(id, 0);
        if (isNew)
            order.push_back(id);
        ++it->second;
    }
    // Logs the warning once for every id counted more than once; true when it logged any.
    bool WarnRepeated(std::string (*warning)(std::string_view)) const
    {
        bool warned = false;
        for (const std::string& id : order)
            if (counts.at(id) > 1) {
                Engine::Log::Warning(warning(id));
                warned = true;
            }
        return warned;
    }

private:
    std::unordered_map<std::string, int> counts;
    std::vector<std::string> order;
};

} // namespace

const QuestChapterDefinition* QuestChapterCollection::FindById(std::string_view chapterId) const
{
    for (const auto* list : { &chapters, &developerChapters })
        for (const auto& chapter : *list)
            if (chapter && chapter->chapterId == chapterId)
                return chapter.get();
    return nullptr;
}

const QuestChapterDefinition* QuestChapterCollection::FindNextById(std::string_view chapterId) const
{
    // Stops at the first match, even if the id occurs again. With c1, c2, c1, c3 the successor of
    // c1 is c2. A null entry right after the match is returned as null, which looks the same as
    // the end of the story.
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i] && chapters[i]->chapterId == chapterId)
            return i + 1 < chapters.size() ? chapters[i + 1].get() : nullptr;
    return nullptr;
}

const QuestDefinition* QuestChapterCollection::FindQuestDefinition(std::string_view questId) const
{
    for (const auto* list : { &chapters, &developerChapters })
        for (const auto& chapter : *list)
            if (chapter)
                if (const QuestDefinition* quest = chapter->FindById(questId))
                    return quest;
    return nullptr;
}

std::string QuestChapterCollection::FirstChapterId() const
{
    // A null first entry also gives an empty id; later chapters are not tried.
    if (chapters.empty() || !chapters.front())
        return {};
    return chapters.front()->chapterId;
}

bool QuestChapterCollection::Validate() const
{
    IdTally chapterIds;
    IdTally questIds;
    for (const auto* list : { &chapters, &developerChapters })
        for (const auto& chapter : *list) {
            if (!chapter)
                continue;
            chapterIds.Count(chapter->chapterId);
            // A quest listed in two chapters counts twice, even when both lists share the same
            // object.
            for (const auto& quest : *chapter)
                if (quest)
                    questIds.Count(quest->questId);
        }
    // Both checks run before their results are combined; calling them inside the && would skip the
    // quest warnings whenever a chapter id repeats.
    const bool chaptersRepeat = chapterIds.WarnRepeated(QuestMessages::DuplicatedChapterId);
    const bool questsRepeat = questIds.WarnRepeated(QuestMessages::DuplicatedQuestId);
    return !chaptersRepeat && !questsRepeat;
}

void QuestChapterCollection::Reflect(Engine::TypeBuilder<QuestChapterCollection>& type)
{
    type.Field("chapters", &QuestChapterCollection::chapters).Field("developerChapters", &QuestChapterCollection::developerChapters);
}

} // namespace Modules::Game::QuestSystem::DataObjects
