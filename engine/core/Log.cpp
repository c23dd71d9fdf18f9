/*
 * Sends messages to stderr, subject to two switches, and to the subscribed sinks. The switches and
 * the sink list share one process-wide state. The switches govern stderr alone, so sinks receive
 * info lines even when verbose is off. LogCapture is itself such a sink: it stores lines until it
 * is destroyed and can keep stderr quiet meanwhile.
 */
#include "engine/core/Log.h"

#include "engine/events/ListenerList.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

struct LogState {
    ListenerList<LogLevel, std::string_view> sinks;
    bool verbose = false;
    bool stderrEnabled = true;
};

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
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    if (state.stderrEnabled && (level != LogLevel::Info || state.verbose))
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    // A sink may add or remove sinks: one removed is not called afterwards.
    state.sinks.Invoke(level, message);
}

Subscription Log::AddSink(Sink sink)
{
    return State().sinks.Subscribe([sink = std::move(sink)](const LogLevel& level, const std::string_view& message) {
        sink(level, message);
    });
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

LogCapture::LogCapture(bool silenceStderr)
{
    sink = Log::AddSink([this](LogLevel level, std::string_view message) {
        // The text is copied, as the view need not outlive the call. The lambda holds this, so the
        // capture must stay at one address.
        lines.push_back({ level, std::string(message) });
    });
    // Only a capture that turned stderr off itself turns it on again, so one nested inside another
    // leaves it off when it ends.
    if (silenceStderr && State().stderrEnabled) {
        Log::SetStderrEnabled(false);
        restoreStderr = true;
    }
}

LogCapture::~LogCapture()
{
    sink.Reset();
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

int LogCapture::Count(LogLevel level, std::string_view prefix) const
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
        // The default empty prefix matches every line at the level.
        return line.level == level && std::string_view(line.message).starts_with(prefix);
    }));
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.message == message; });
}

} // namespace Engine
