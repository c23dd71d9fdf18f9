#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A content file that cannot be used. The message names the file, the JSON path and what was
// expected: "scenes/game.scene.json: /objects/0/components/1/defaultGameModeId: expected a string".
class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& file, const std::string& jsonPath, const std::string& expected)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": expected " + expected)
    {
    }
};

} // namespace Engine
