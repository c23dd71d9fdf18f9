#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::QuestSystem::DataObjects {

class QuestChapterDefinition;
class QuestDefinition;

// The root of the story: the chapters in play order; the first is where a new player starts.
// Lookups answer the first match in list order (a duplicate id later on never wins) and log nothing.
//
// developerChapters hold the testers' quests (started by developer keys): the lookups by id find them
// after the story's chapters, but they are outside the play order (enumeration, FindNextById and the
// first chapter), so play never reaches them.
class QuestChapterCollection : public Engine::Asset {
public:
    std::vector<std::shared_ptr<const QuestChapterDefinition>> chapters;
    std::vector<std::shared_ptr<const QuestChapterDefinition>> developerChapters;

    const QuestChapterDefinition* FindById(std::string_view chapterId) const;
    // The chapter after the first one with the id; null for the last chapter or an unknown id.
    const QuestChapterDefinition* FindNextById(std::string_view chapterId) const;
    // Searches the chapters in order; a quest listed in two chapters is found in the earlier one.
    const QuestDefinition* FindQuestDefinition(std::string_view questId) const;
    int Count() const { return static_cast<int>(chapters.size()); }
    // Empty when there is no chapter.
    std::string FirstChapterId() const;

    auto begin() const { return chapters.begin(); }
    auto end() const { return chapters.end(); }

    // Content check: logs "Duplicated chapterId: " and then "Duplicated questId: " once for every id
    // met more than once, in the order first met; true when there was none.
    bool Validate() const;

    static void Reflect(Engine::TypeBuilder<QuestChapterCollection>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects
