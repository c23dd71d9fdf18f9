/*
 * Appends lines to a file that is opened and closed again on each call, and counts the ones that
 * fail.
 */
#include "engine/platform/sdk/OutboxFile.h"

#include "engine/core/Log.h"

#include <fstream>

namespace Engine {

OutboxFile::OutboxFile(std::filesystem::path path) : path(std::move(path)) {}

bool OutboxFile::Append(std::string_view jsonLine)
{
    // Not examined: if the folder could not be made, opening the file fails and is handled below.
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    bool isWritten = false;
    {
        std::ofstream stream(path, std::ios::binary | std::ios::app);
        if (stream) {
            stream << jsonLine << '\n';
            // The text may still sit in the stream's buffer, so a write error shows in the state
            // only after the flush.
            stream.flush();
            isWritten = static_cast<bool>(stream);
        }
    }
    if (isWritten)
        return true;
    ++droppedCount;
    if (!hasWarned) {
        hasWarned = true;
        Log::Warning("Could not write the outbox, its events are dropped: " + path.string());
    }
    return false;
}

} // namespace Engine
