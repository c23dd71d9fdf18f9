#pragma once

#include <string>
#include <string_view>

// The log texts of the merge board, its orders and its guided first visit. They are fixed, word for
// word and odd ones included ("We got this bro", "It was null", "Started the game :wink:"): players'
// reports, the end-to-end scripts and the board's tests look for them as they stand, so they are
// written here once and not reworded.
namespace Modules::Game::Merge::BoardMessages {

inline std::string LoadedOnce(bool isLoaded) { return std::string("loadedOnce: ") + (isLoaded ? "true" : "false"); }
inline constexpr std::string_view StoredRecordFound = "We got this bro";
inline std::string RecordRead(bool isRead) { return std::string("Board record read: ") + (isRead ? "yes" : "no"); }
inline constexpr std::string_view UnreadableRecord = "not a readable board record";
inline constexpr std::string_view NoRecord = "It was null";
inline constexpr std::string_view ItemCreated = "Instantiating!";
inline constexpr std::string_view SaveFailed = "Could not save the merge board";
inline constexpr std::string_view TemplateWithoutItem = "The item template has no Resource";
inline std::string ItemToRemoveMissing(int lastTileIndex)
{
    return "Couldn't find item to remove from " + std::to_string(lastTileIndex);
}
inline std::string TileRecord(int tileIndex, std::string_view resourceName)
{
    return "Tile record " + std::to_string(tileIndex) + ": " + std::string(resourceName);
}
inline constexpr std::string_view PressStopped = "Stopped";

// An order slot moved on to its next goal.
inline std::string SlotGoal(int currentSlotLevel) { return "Current Level: " + std::to_string(currentSlotLevel); }

// The guided first visit.
inline constexpr std::string_view TutorialStarted = "Started the game :wink:";
inline constexpr std::string_view TutorialOrderChapter = "It is Chapter 5";
inline constexpr std::string_view TutorialOrderAdvice = "Time to give some epic advice!";
inline constexpr std::string_view TutorialOrderChapterStopped = "Stopped this troublemaker";

} // namespace Modules::Game::Merge::BoardMessages
