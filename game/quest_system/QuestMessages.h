#pragma once

#include <string>
#include <string_view>

// The log texts of the story: the quest manager, the quest and chapter states, the chapter
// collection and the step handlers. They are fixed, odd spellings, German and all: tests and the
// people who follow a story through a device's log rely on them word for word, so they are written
// only here and never reworded.
namespace Modules::Game::QuestSystem::QuestMessages {

namespace Detail {
inline std::string With(std::string_view text, std::string_view value) { return std::string(text) + std::string(value); }
inline const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }
} // namespace Detail

// The quest manager.
inline std::string QuestContextIsNotNull(std::string_view questId) { return Detail::With("Quest context is not null: ", questId); }
inline std::string QuestDefinitionNotFound(std::string_view questId) { return Detail::With("Quest definition not found: ", questId); }
inline std::string QuestChapterDefinitionNotFound(std::string_view chapterId)
{
    return Detail::With("QuestChapter definition not found: ", chapterId);
}
inline std::string CompleteQuest(std::string_view questId) { return Detail::With("COMPLETE QUEST: ", questId); }
inline std::string FinishQuest(std::string_view questId, int stepId)
{
    return "Finish quest: " + std::string(questId) + ":" + std::to_string(stepId);
}
inline constexpr std::string_view ToHiddenQuest = "to hidden quest";
inline constexpr std::string_view ToChapterComplete = "to chapter complete";
inline std::string MissingQuestRequirement(std::string_view questId) { return Detail::With("Missing quest requirement: ", questId); }
inline std::string UnlockQuest(std::string_view questId) { return Detail::With("UNLOCK QUEST: ", questId); }
inline std::string CannotContinueToIntro(std::string_view stateName)
{
    return Detail::With("Can not continue to intro due to invalid state: ", stateName);
}
inline constexpr std::string_view NoHiddenQuestForIntro = "no hidden quest found for intro";
inline constexpr std::string_view FinishChapter = "finish chapter";
inline constexpr std::string_view ToNextChapter = "to next chapter";
inline constexpr std::string_view NextChapter = "next chapter";
// Logged in place of the next chapter's title when there is none.
inline constexpr std::string_view NoneFound = "keines gefunden";
inline std::string IsUnlocked(std::string_view chapterTitle) { return Detail::With("is unlocked: ", chapterTitle); }
inline std::string NextChapterIsUnlocked(std::string_view chapterName, bool isUnlocked)
{
    return "next: " + std::string(chapterName) + " " + Detail::TrueOrFalse(isUnlocked);
}

// The quest and chapter states.
inline std::string QuestAlreadyExists(std::string_view questId) { return Detail::With("Quest already exists: ", questId); }
// What the lookup of any existing chapter state says, completed or not.
inline std::string QuestChapterAlreadyCompleted(std::string_view chapterId)
{
    return Detail::With("QuestChapter already completed: ", chapterId);
}
inline std::string QuestStateBeforeComplete(bool wasComplete)
{
    return std::string("quest state before complete: ") + Detail::TrueOrFalse(wasComplete);
}

// The chapter collection's check of its ids.
inline std::string DuplicatedChapterId(std::string_view chapterId) { return Detail::With("Duplicated chapterId: ", chapterId); }
inline std::string DuplicatedQuestId(std::string_view questId) { return Detail::With("Duplicated questId: ", questId); }

// The step handlers.
inline constexpr std::string_view StoryHandlerBegin = "STORY HANDLER BEGIN";
inline constexpr std::string_view MissingCharacterManager = "Missing CharacterManager";
inline constexpr std::string_view MissingWaypointManager = "Missing WaypointManager";
inline std::string TargetNotFound(std::string_view target) { return Detail::With("Target not found: ", target); }
// (A target without a decoration: DecorationMessages::TargetMissingDecoAsset.)
inline std::string ObjectPrefabIsNull(std::string_view targetId) { return Detail::With("Object Prefab is null: ", targetId); }
inline std::string ObjectPrefabHasNoDecorationAsset(std::string_view templateName)
{
    return Detail::With("Object Prefab has not DecorationAsset: ", templateName);
}
inline std::string SpawnPointNotFound(std::string_view targetId) { return Detail::With("Spawn point not found: ", targetId); }
inline std::string TargetVariantInvalid(std::string_view targetId, int variantId)
{
    return "Target _variantId is invalid DecoAsset component: " + std::string(targetId) +
           " _variantId: " + std::to_string(variantId);
}
inline std::string TargetVariantNotSelectable(std::string_view targetId, int variantId)
{
    return "Target _variantId is not selectable DecoAsset component: " + std::string(targetId) +
           " _variantId: " + std::to_string(variantId);
}

} // namespace Modules::Game::QuestSystem::QuestMessages
