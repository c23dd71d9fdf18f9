#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// An append-only file of JSON lines, one event a line: what the service SDKs would send, kept in the
// data folder where a developer (or a later uploader) can read it. A line that cannot be written is
// dropped; the first failure logs one warning and the game goes on as if nothing happened. The file
// and its folder are the player's alone (0600 and 0700) and a link at the file's name is never
// followed.
class OutboxFile {
public:
    explicit OutboxFile(std::filesystem::path path);

    // Appends the line and a line break; returns whether it reached the file.
    bool Append(std::string_view jsonLine);

    const std::filesystem::path& GetPath() const { return path; }
    int GetDroppedCount() const { return droppedCount; }

private:
    std::filesystem::path path;
    int droppedCount = 0;
    bool hasWarned = false;
};

} // namespace Engine
