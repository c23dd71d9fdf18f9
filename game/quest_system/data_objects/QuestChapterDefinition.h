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

class QuestDefinition;

// A chapter of the story: its titles and picture, and its quests in the order the quest book offers
// them. Hidden quests (the intro, follow-up scenes) are listed with the others.
class QuestChapterDefinition : public Engine::Asset {
public:
    std::string chapterId;
    std::string title; // localization keys
    std::string subTitle;
    std::string slug;      // a short teaser for the quest book
    std::string thumbnail; // sprite
    std::vector<std::shared_ptr<const QuestDefinition>> quests;

    // The first quest of this chapter with the id, or null.
    const QuestDefinition* FindById(std::string_view questId) const;
    // Hidden quests included.
    int NumQuests() const { return static_cast<int>(quests.size()); }

    auto begin() const { return quests.begin(); }
    auto end() const { return quests.end(); }

    static void Reflect(Engine::TypeBuilder<QuestChapterDefinition>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects
