#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The log texts of the decorations. They are fixed, colour markup included (it is part of the
// message): tests and readers of the log rely on them word for word, so they are written only here
// and never reworded.
namespace Modules::Game::DecorationSystem::DecorationMessages {

// A journal entry that names a decoration the collection does not have.
inline std::string MissingDecorationAsset(std::string_view decorationAssetId)
{
    return "<color=orange>Missing decoration asset: " + std::string(decorationAssetId) + "</color>";
}
// A look of a decoration that its list leaves empty.
inline std::string NullDecorationVariant(std::string_view objectName, std::size_t index)
{
    return "<color=orange>" + std::string(objectName) + ": DecorationVariants at " + std::to_string(index) +
           " is null, forgot to add DecorationVariant to list</color>";
}
// An object named as a decoration (by a story step or a tester's key) that is none.
inline std::string TargetMissingDecoAsset(std::string_view target)
{
    return "Target missing DecoAsset component: " + std::string(target);
}
// The stored journal as it is loaded, for whoever follows the log.
inline std::string LoadedJournal(std::string_view text) { return "<color=orange>" + std::string(text) + "</color>"; }

} // namespace Modules::Game::DecorationSystem::DecorationMessages
