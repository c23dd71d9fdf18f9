/*
 * Writes messages to stderr and hands them to the registered sinks, with sinks and switches held
 * in one shared state. The switches affect stderr only; sinks get messages of every level.
 * LogCapture builds on this by registering a sink that stores lines in the object until its
 * destructor removes it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool verbose = false;
    bool stderrEnabled = true;
};

// The state is created on first use, so logging also works during the static initialisation of
// other files.
LogState& State()
{
    static LogState state;
    return state;
}

} // namespace

const char* Log::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    // Info needs verbose, while warnings and errors do not. The length is passed explicitly
    // because a string_view need not end in a null.
    if (state.stderrEnabled && (level != LogLevel::Info || state.verbose))
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    // A sink may add or remove sinks; walk a copy.
    const std::vector<SinkEntry> sinks = state.sinks;
    // A sink removed during the walk still gets this message, and one added gets its first with
    // the next.
    for (const SinkEntry& entry : sinks)
        entry.sink(level, message);
}

int Log::AddSink(Sink sink)
{
    LogState& state = State();
    // Ids count up and are not reused, so a stale id can't remove a newer sink.
    const int id = state.nextId++;
    state.sinks.push_back({ id, std::move(sink) });
    return id;
}

void Log::RemoveSink(int id)
{
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

LogCapture::LogCapture(bool silenceStderr)
{
    // The sink holds this, so the capture must stay at its address while registered.
    sinkId = Log::AddSink([this](LogLevel level, std::string_view message) {
        lines.push_back({ level, std::string(message) });
    });
    // Only the capture that switched stderr off restores it, so a nested one leaves it off for the
    // outer one.
    if (silenceStderr && State().stderrEnabled) {
        Log::SetStderrEnabled(false);
        restoreStderr = true;
    }
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(sinkId);
    if (restoreStderr)
        Log::SetStderrEnabled(true);
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const
{
    std::vector<std::string> result;
    for (const LogLine& line : lines)
        if (line.level == level)
            result.push_back(line.message);
    return result;
}

// An empty prefix matches every line, which counts the whole level.
int LogCapture::Count(LogLevel level, std::string_view prefix) const
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && std::string_view(line.message).starts_with(prefix);
    }));
}

// Compares the whole message, where Count needs only a prefix.
bool LogCapture::Contains(LogLevel level, std::string_view message) const
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.message == message; });
}

} // namespace Engine
