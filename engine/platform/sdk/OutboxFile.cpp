#include "engine/platform/sdk/OutboxFile.h"

#include "engine/core/Log.h"
#include "engine/platform/PrivateFiles.h"

#include <string>

namespace Engine {

OutboxFile::OutboxFile(std::filesystem::path path) : path(std::move(path)) {}

bool OutboxFile::Append(std::string_view jsonLine)
{
    // One write of the whole line: a line is never split by another writer's.
    std::string line(jsonLine);
    line += '\n';
    const PrivateFiles::Result appended = PrivateFiles::Append(path, line);
    if (appended.isOk)
        return true;
    ++droppedCount;
    if (!hasWarned) {
        hasWarned = true;
        Log::Warning("Could not write the outbox, its events are dropped: " + path.string() + " (" + appended.error + ")");
    }
    return false;
}

} // namespace Engine
