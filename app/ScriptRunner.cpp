#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace Lanternbrook {
namespace {

// How long a drag-object takes: a player's quick drag, longer than the board's hold time.
constexpr double DragObjectSeconds = 0.3;

// Number of arguments each command takes.
const std::map<std::string, size_t>& Arity()
{
    static const std::map<std::string, size_t> arity = {
        { "frames", 1 },         { "wait", 1 },           { "tap", 2 },         { "press", 2 },
        { "move", 2 },           { "release", 2 },        { "drag", 5 },        { "key", 1 },           { "wheel", 1 },
        { "tap-object", 1 },     { "drag-object", 2 },    { "tap-text", 1 },       { "screenshot", 1 },  { "dump-state", 1 },
        { "quit", 0 },           { "expect-object", 1 },  { "expect-no-object", 1 },
        { "expect-text", 1 },    { "expect-no-text", 1 }, { "expect-store", 2 }, { "expect-mode", 1 },
        { "start-story", 0 },    { "start-quest", 1 },
    };
    return arity;
}

bool Tokenize(const std::string& line, std::vector<std::string>& tokens)
{
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size() || line[i] == '#')
            break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    token.push_back(line[i + 1]);
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    token.push_back(line[i++]);
                }
            }
            if (!closed)
                return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                token.push_back(line[i++]);
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

bool ToNumber(const std::string& text, double& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

ScriptResult Failure(const ScriptCommand& command, std::string message)
{
    return { false, command.lineNumber, "line " + std::to_string(command.lineNumber) + ": " + message };
}

} // namespace

std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text, ScriptResult& error)
{
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> tokens;
        if (!Tokenize(line, tokens)) {
            error = { false, lineNumber, "line " + std::to_string(lineNumber) + ": unclosed quote" };
            return std::nullopt;
        }
        if (tokens.empty())
            continue;
        ScriptCommand command{ lineNumber, tokens[0], { tokens.begin() + 1, tokens.end() } };
        const auto arity = Arity().find(command.name);
        if (arity == Arity().end()) {
            error = Failure(command, "unknown command \"" + command.name + "\"");
            return std::nullopt;
        }
        if (command.arguments.size() != arity->second) {
            error = Failure(command, command.name + " takes " + std::to_string(arity->second) + " argument(s)");
            return std::nullopt;
        }
        // Numbers are checked up front, so a typo fails before the game has run a frame.
        const bool isNumeric = command.name == "frames" || command.name == "wait" || command.name == "tap" ||
                               command.name == "press" || command.name == "move" || command.name == "release" ||
                               command.name == "drag";
        if (isNumeric) {
            for (const std::string& argument : command.arguments) {
                double value = 0;
                if (!ToNumber(argument, value) || value < 0) {
                    error = Failure(command, "\"" + argument + "\" is not a non-negative number");
                    return std::nullopt;
                }
            }
        }
        double notches = 0;
        if (command.name == "wheel" && !ToNumber(command.arguments[0], notches)) {
            error = Failure(command, "\"" + command.arguments[0] + "\" is not a number");
            return std::nullopt;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

ScriptResult ScriptRunner::Run(const std::vector<ScriptCommand>& commands, ScriptHost& host)
{
    auto number = [](const ScriptCommand& command, size_t index) {
        double value = 0;
        ToNumber(command.arguments[index], value);
        return value;
    };
    auto point = [&](const ScriptCommand& command, size_t index) {
        return glm::vec2(static_cast<float>(number(command, index)), static_cast<float>(number(command, index + 1)));
    };
    auto tapAt = [&](glm::vec2 position) {
        host.PointerDown(position);
        host.StepFrames(1);
        host.PointerUp(position);
        host.StepFrames(1);
    };
    // Press, move a frame at a time over the given seconds, release.
    auto dragAlong = [&](glm::vec2 from, glm::vec2 to, double seconds) {
        const int steps = std::max(1, static_cast<int>(std::ceil(seconds / host.GetFrameTime())));
        host.PointerDown(from);
        host.StepFrames(1);
        for (int step = 1; step <= steps; ++step) {
            host.PointerMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            host.StepFrames(1);
        }
        host.PointerUp(to);
        host.StepFrames(1);
    };

    for (const ScriptCommand& command : commands) {
        if (host.IsQuitRequested())
            break;
        const std::string& name = command.name;
        if (name == "frames") {
            host.StepFrames(static_cast<int>(number(command, 0)));
        } else if (name == "wait") {
            const double frames = std::ceil(number(command, 0) / host.GetFrameTime() - 1e-9);
            host.StepFrames(static_cast<int>(frames));
        } else if (name == "tap") {
            tapAt(point(command, 0));
        } else if (name == "press") {
            host.PointerDown(point(command, 0));
        } else if (name == "move") {
            host.PointerMove(point(command, 0));
        } else if (name == "release") {
            host.PointerUp(point(command, 0));
        } else if (name == "drag") {
            dragAlong(point(command, 0), point(command, 2), number(command, 4));
        } else if (name == "drag-object") {
            const auto from = host.FindObjectPoint(command.arguments[0]);
            if (!from)
                return Failure(command, "no active object named \"" + command.arguments[0] + "\"");
            const auto to = host.FindObjectPoint(command.arguments[1]);
            if (!to)
                return Failure(command, "no active object named \"" + command.arguments[1] + "\"");
            dragAlong(*from, *to, DragObjectSeconds);
        } else if (name == "wheel") {
            host.Wheel(static_cast<float>(number(command, 0)));
            host.StepFrames(1);
        } else if (name == "key") {
            if (!host.PressKey(command.arguments[0]))
                return Failure(command, "unknown key \"" + command.arguments[0] + "\"");
        } else if (name == "tap-object") {
            const auto target = host.FindObjectPoint(command.arguments[0]);
            if (!target)
                return Failure(command, "no active object named \"" + command.arguments[0] + "\"");
            tapAt(*target);
        } else if (name == "tap-text") {
            const auto target = host.FindTextPoint(command.arguments[0]);
            if (!target)
                return Failure(command, "no visible text \"" + command.arguments[0] + "\"");
            tapAt(*target);
        } else if (name == "screenshot") {
            if (!host.SaveScreenshot(command.arguments[0]))
                return Failure(command, "could not write the screenshot \"" + command.arguments[0] + "\"");
        } else if (name == "dump-state") {
            if (!host.DumpState(command.arguments[0]))
                return Failure(command, "could not write the state \"" + command.arguments[0] + "\"");
        } else if (name == "quit") {
            host.Quit();
        } else if (name == "expect-object" || name == "expect-no-object") {
            const bool found = host.FindObjectPoint(command.arguments[0]).has_value();
            if (found != (name == "expect-object"))
                return Failure(command, name + " \"" + command.arguments[0] + "\" failed");
        } else if (name == "expect-text" || name == "expect-no-text") {
            const bool found = host.FindTextPoint(command.arguments[0]).has_value();
            if (found != (name == "expect-text"))
                return Failure(command, name + " \"" + command.arguments[0] + "\" failed");
        } else if (name == "expect-store") {
            const auto value = host.ReadStoreValue(command.arguments[0]);
            if (value.value_or("<absent>") != command.arguments[1])
                return Failure(command, "store key \"" + command.arguments[0] + "\" is \"" + value.value_or("<absent>") +
                                            "\", expected \"" + command.arguments[1] + "\"");
        } else if (name == "start-story" || name == "start-quest") {
            if (!host.EnterQuestMode(name == "start-quest" ? command.arguments[0] : std::string()))
                return Failure(command, "the game has no story mode");
        } else if (name == "expect-mode") {
            const std::string active = host.GetActiveModeId();
            if (active != command.arguments[0])
                return Failure(command, "the active mode is \"" + active + "\", expected \"" + command.arguments[0] + "\"");
        }
    }
    return {};
}

ScriptResult ScriptRunner::RunFile(const std::string& path, ScriptHost& host)
{
    std::ifstream file(path);
    if (!file)
        return { false, 0, "cannot read the script " + path };
    std::stringstream text;
    text << file.rdbuf();
    ScriptResult error;
    const auto commands = Parse(text.str(), error);
    if (!commands)
        return error;
    return Run(*commands, host);
}

} // namespace Lanternbrook
