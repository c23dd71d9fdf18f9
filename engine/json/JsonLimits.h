#pragma once

#include <cstddef>

// The limits every JSON text the game reads is held to: content files, stored records, the files
// beside the save and the inspector's imports. A text past a limit is an error of that input, told
// like any other broken input, never a crash: the readers keep no recursion whose depth the text
// chooses, so a limit of a few hundred levels keeps every later walk over a parsed value shallow.
namespace Engine::JsonLimits {

// Objects and arrays nested inside each other. Records nest a few levels and content a few dozen.
inline constexpr int MaxDepth = 256;

// Bytes of one JSON text. The largest file the game writes is a few kilobytes.
inline constexpr std::size_t MaxBytes = std::size_t{ 64 } * 1024 * 1024;

} // namespace Engine::JsonLimits
