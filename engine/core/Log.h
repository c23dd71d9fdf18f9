#pragma once

#include "engine/events/Subscription.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info,
                      Warning,
                      Error };

// The game's log. Messages go to every installed sink; the default sink writes to stderr.
// Message texts are part of the game's contract (tests compare them), so callers pass them exactly.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The sink receives every message for as long as the returned subscription is held.
    [[nodiscard]] static Subscription AddSink(Sink sink);

    // The stderr sink prints warnings and errors; info lines only when verbose.
    static void SetVerbose(bool verbose);
    static void SetStderrEnabled(bool enabled);

    static const char* LevelName(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// Collects every line logged during its lifetime; tests use it to check exact messages.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Messages(LogLevel level) const;
    // Number of lines at the level whose message starts with the prefix.
    int Count(LogLevel level, std::string_view prefix = {}) const;
    bool Contains(LogLevel level, std::string_view message) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    Subscription sink;
    bool restoreStderr = false;
};

} // namespace Engine
