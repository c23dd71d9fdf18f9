#pragma once

#include "engine/core/Abbreviate.h"

#include <stdexcept>
#include <string>

namespace Engine {

// A content file that cannot be used. The message names the file, the JSON path and what was
// expected: "scenes/game.scene.json: /objects/0/components/1/defaultGameModeId: expected a string".
// Each part is shortened to a readable length: a key or a type name of a megabyte in a broken file
// still makes one line.
class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& file, const std::string& jsonPath, const std::string& expected)
        : std::runtime_error(Abbreviate(file, 200) + ": " + (jsonPath.empty() ? "/" : Abbreviate(jsonPath, 240)) +
                             ": expected " + Abbreviate(expected, 400))
    {
    }
};

} // namespace Engine
