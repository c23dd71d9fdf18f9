#pragma once

#include <span>
#include <string>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Game::QuestSystem::DataObjects {

// Normal quests are bought from the quest book, counted in the chapter's progress and celebrated with
// the quest complete popup. Hidden quests (a chapter's intro, a scene after a quest) start by
// themselves, without a balance check, and complete without a popup.
enum class QuestType { Normal = 0,
                       Hidden = 1 };

// The rule that unlocks a quest: when its chapter starts, once every quest it names is complete, or
// never by a rule of the quest manager (only when marked so directly).
enum class QuestUnlockCondition { UnlockAtChapterStart = 0,
                                  UnlockOnComplete = 1,
                                  UnlockImplicit = 2 };

// The states of the story's state machine; the numbers are part of what listeners may log.
enum class QuestManagerState {
    Idle = 0,
    QuestStarted = 1,
    QuestRunning = 2,
    QuestCompleted = 3,
    QuestFinished = 4,
    ChapterStarted = 5,
    ChapterIntro = 6,
    ChapterCompleted = 7,
    ChapterFinished = 8,
};

std::span<const Engine::EnumName<QuestType>> EnumNames(QuestType);
std::span<const Engine::EnumName<QuestUnlockCondition>> EnumNames(QuestUnlockCondition);
std::span<const Engine::EnumName<QuestManagerState>> EnumNames(QuestManagerState);
// The member's name ("ChapterStarted"); a value outside the enumeration is written as its number.
std::string GetStateName(QuestManagerState state);

} // namespace Modules::Game::QuestSystem::DataObjects
