/*
 * Holds the name tables for the quest enumerations and turns a manager state into text. The
 * EnumNames overloads are chosen by the type of their unnamed argument, whose value is ignored.
 * GetStateName reads the same table, so a state added to the enumeration needs a row there to be
 * shown by name.
 */
#include "game/quest_system/data_objects/QuestEnums.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Game::QuestSystem::DataObjects {

std::span<const Engine::EnumName<QuestType>> EnumNames(QuestType)
{
    // The table is static because the returned span only points at it; a plain local array would
    // be gone once the function returned.
    static const Engine::EnumName<QuestType> names[] = {
        { QuestType::Normal, "Normal" },
        { QuestType::Hidden, "Hidden" },
    };
    return names;
}

std::span<const Engine::EnumName<QuestUnlockCondition>> EnumNames(QuestUnlockCondition)
{
    static const Engine::EnumName<QuestUnlockCondition> names[] = {
        { QuestUnlockCondition::UnlockAtChapterStart, "UnlockAtChapterStart" },
        { QuestUnlockCondition::UnlockOnComplete, "UnlockOnComplete" },
        { QuestUnlockCondition::UnlockImplicit, "UnlockImplicit" },
    };
    return names;
}

std::span<const Engine::EnumName<QuestManagerState>> EnumNames(QuestManagerState)
{
    static const Engine::EnumName<QuestManagerState> names[] = {
        { QuestManagerState::Idle, "Idle" },
        { QuestManagerState::QuestStarted, "QuestStarted" },
        { QuestManagerState::QuestRunning, "QuestRunning" },
        { QuestManagerState::QuestCompleted, "QuestCompleted" },
        { QuestManagerState::QuestFinished, "QuestFinished" },
        { QuestManagerState::ChapterStarted, "ChapterStarted" },
        { QuestManagerState::ChapterIntro, "ChapterIntro" },
        { QuestManagerState::ChapterCompleted, "ChapterCompleted" },
        { QuestManagerState::ChapterFinished, "ChapterFinished" },
    };
    return names;
}

std::string GetStateName(QuestManagerState state)
{
    // Compares values instead of indexing, so row order does not matter: 5 gives "ChapterStarted",
    // while 9 matches no row and gives "9".
    for (const auto& entry : EnumNames(state))
        if (entry.value == state)
            return entry.name;
    return std::to_string(static_cast<int>(state));
}

} // namespace Modules::Game::QuestSystem::DataObjects
