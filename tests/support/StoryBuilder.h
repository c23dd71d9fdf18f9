/*
 * Assembles quest stories in memory from the bottom up: steps go into quests, quests into
 * chapters, and chapters into a collection. The hidden and follow-up variants both go through the
 * general quest builder, so they share its derived texts and cost currency. Ids are taken as
 * given, without a check for duplicates or for required quests that do not exist.
 */
#pragma once

#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Testing::Story {

using Modules::Game::QuestSystem::DataObjects::QuestChapterCollection;
using Modules::Game::QuestSystem::DataObjects::QuestChapterDefinition;
using Modules::Game::QuestSystem::DataObjects::QuestDefinition;
using Modules::Game::QuestSystem::DataObjects::QuestType;
using Modules::Game::QuestSystem::DataObjects::QuestUnlockCondition;
using Modules::Game::QuestSystem::DataObjects::Steps::QuestStepDefinition;
using StepList = std::vector<std::shared_ptr<const QuestStepDefinition>>;

// Small stories built in code. Quests cost dream points (currency 2).
inline std::shared_ptr<QuestDefinition> MakeQuest(const std::string& questId, StepList steps = {},
                                                  QuestType type = QuestType::Normal,
                                                  QuestUnlockCondition condition = QuestUnlockCondition::UnlockAtChapterStart,
                                                  std::vector<std::string> requires_ = {}, int price = 0)
{
    // Texts are derived from the id, so "q1" gets the title "q1_title" and the slug "q1_slug", and
    // tests can predict them.
    auto quest = std::make_shared<QuestDefinition>();
    quest->questId = questId;
    quest->title = questId + "_title";
    quest->slug = questId + "_slug";
    quest->questType = type;
    quest->questUnlockCondition = condition;
    // The required quest ids are stored whatever the condition is. The parameter has a trailing
    // underscore because requires is a keyword since C++20.
    quest->unlockOnComplete = std::move(requires_);
    quest->costs = { 2, price };
    quest->steps = std::move(steps);
    return quest;
}

inline std::shared_ptr<QuestDefinition> MakeHidden(const std::string& questId, StepList steps = {},
                                                   QuestUnlockCondition condition = QuestUnlockCondition::UnlockAtChapterStart,
                                                   std::vector<std::string> requires_ = {})
{
    // Leaves out the price, so a hidden quest costs 0.
    return MakeQuest(questId, std::move(steps), QuestType::Hidden, condition, std::move(requires_));
}

inline std::shared_ptr<QuestDefinition> MakeAfter(const std::string& questId, std::vector<std::string> requires_,
                                                  int price = 0)
{
    // Such a quest has no steps and waits on the ids in requires_: MakeAfter("q2", { "q1" }, 5)
    // names q1 as its requirement and costs 5.
    return MakeQuest(questId, {}, QuestType::Normal, QuestUnlockCondition::UnlockOnComplete, std::move(requires_), price);
}

inline std::shared_ptr<QuestChapterDefinition> MakeChapter(const std::string& chapterId,
                                                           std::vector<std::shared_ptr<QuestDefinition>> quests)
{
    auto chapter = std::make_shared<QuestChapterDefinition>();
    chapter->chapterId = chapterId;
    chapter->title = chapterId + "_title";
    chapter->subTitle = chapterId + "_subtitle";
    // Keeps the given order. Only the pointers move, so a caller that kept its own pointer to a
    // quest still shares that object with the chapter.
    for (auto& quest : quests)
        chapter->quests.push_back(std::move(quest));
    return chapter;
}

inline std::shared_ptr<QuestChapterCollection> MakeStory(std::vector<std::shared_ptr<QuestChapterDefinition>> chapters)
{
    auto story = std::make_shared<QuestChapterCollection>();
    // Chapters are shared in the same way, and their order in the story is the order passed in.
    for (auto& chapter : chapters)
        story->chapters.push_back(std::move(chapter));
    return story;
}

template <class Step>
std::shared_ptr<Step> MakeStep()
{
    // The result is not const, so a test can fill in its fields first; putting it into a StepList
    // then gives the quest a read-only view of the same object.
    return std::make_shared<Step>();
}

} // namespace Testing::Story
