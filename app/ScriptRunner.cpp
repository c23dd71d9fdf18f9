/*
 * Turns script text into commands and carries them out on a ScriptHost. RunFile reads the whole
 * text, Parse splits each line into tokens and checks them against the Commands table, and Run
 * looks up each command again and calls its table entry. Because parsing finishes first, a script
 * with a bad last line runs none of its commands. An entry returns an error text or nothing, and
 * the first error ends the run as a ScriptResult with the line number. Nothing is kept here
 * between commands: a pointer held down by one command stays down only in the host.
 */
#include "app/ScriptRunner.h"

#include "engine/core/Abbreviate.h"
#include "engine/core/FloatText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Lanternbrook {
namespace {

// How long a drag-object takes: a player's quick drag, longer than the board's hold time.
constexpr double DragObjectSeconds = 0.3;

// Appends the tokens of one line and returns false when a quote is left open; the tokens found
// before that stay in the vector, so the caller has to drop them. Quotes and "#" have a meaning
// only where a token begins: a#b and a"b are plain words. For example, tap-text "Play now" # go
// gives the two tokens tap-text and Play now.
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
                // Inside quotes a backslash takes the next character as it is, so \" puts a quote
                // in the token and \n gives the letter n, not a line break. A backslash at the
                // very end of the line has nothing to escape; it is kept as text and the quote
                // then counts as unclosed.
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
        // An empty pair of quotes arrives here as an empty token, which is how a script passes an
        // empty argument.
        tokens.push_back(std::move(token));
    }
    return true;
}

// Leaves value untouched when the text is no number, so callers set their own default first.
bool ToNumber(const std::string& text, double& value)
{
    const std::optional<double> parsed = Engine::ParseDouble(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

ScriptResult Failure(const ScriptCommand& command, const std::string& message)
{
    // A message quotes what the script said, which may be a whole line of any length.
    return { false, command.lineNumber,
             "line " + std::to_string(command.lineNumber) + ": " + Engine::Abbreviate(message, 240) };
}

// What the arguments of a command must be; checked when the script is read, so that a typo fails
// before the game has run a frame.
enum class Arguments {
    Words,              // any text
    Count,              // whole numbers of 0 or more (frames)
    NonNegativeNumbers, // seconds and screen points
    Numbers,            // signed numbers (wheel notches)
};

// The largest number a command takes: beyond it a number would stand for no sensible run (and
// converting it to a frame count could overflow). Frames and seconds cover more than a day of play.
constexpr double MostFrames = 10'000'000;
// A little under 28 hours. At 60 frames a second this is 6,000,000 frames, which still fits the
// int that StepFrames takes.
constexpr double MostSeconds = 100'000;
// Also the default limit in CommandSpec, so it bounds the seconds of a drag and the notches of a
// wheel as well.
constexpr double MostScreenPoints = 1'000'000;
// How long wait-for-object and wait-for-no-object wait, in game time, before the run fails.
constexpr double LongestObjectWaitSeconds = 60.0;

using CommandResult = std::optional<std::string>; // an error message, or nothing when it went well

// Runs one command on the host; an error message stops the script.
class CommandRun {
public:
    // Keeps references only, so the host and the command must outlive it; Run makes a temporary
    // one for the length of a single call.
    CommandRun(ScriptHost& host, const ScriptCommand& command) : host(host), command(command) {}

    ScriptHost& host;
    const ScriptCommand& command;

    // The index is not checked here. It is valid because CheckArguments has compared the argument
    // count with the table, so an entry may only ask for indexes below its own argumentCount.
    const std::string& Word(size_t index) const { return command.arguments[index]; }
    double Number(size_t index) const
    {
        double value = 0;
        ToNumber(command.arguments[index], value);
        return value;
    }
    // Reads two arguments, index for x and the one after it for y. A drag therefore takes
    // Point(0), Point(2) and then Number(4) for the seconds.
    glm::vec2 Point(size_t index) const
    {
        return { static_cast<float>(Number(index)), static_cast<float>(Number(index + 1)) };
    }

    void TapAt(glm::vec2 position) const
    {
        host.PointerDown(position);
        // The frame between press and release lets the game see the pointer down; without it both
        // would fall into the same frame. The frame after the release lets the game respond before
        // the next command runs.
        host.StepFrames(1);
        host.PointerUp(position);
        host.StepFrames(1);
    }

    // Press, move a frame at a time over the given seconds, release.
    void DragAlong(glm::vec2 from, glm::vec2 to, double seconds) const
    {
        // Rounds up, so 0.25 seconds at 0.1 seconds a frame makes 3 steps. A drag of 0 seconds
        // still makes one step, which also keeps the division below from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(seconds / host.GetFrameTime())));
        host.PointerDown(from);
        host.StepFrames(1);
        for (int step = 1; step <= steps; ++step) {
            // Each position is worked out from the start point, so rounding does not build up over
            // a long drag. With 4 steps from x 100 to x 200 the pointer visits 125, 150, 175 and
            // 200, reaching the target while still pressed.
            host.PointerMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            host.StepFrames(1);
        }
        host.PointerUp(to);
        host.StepFrames(1);
    }

    // Steps a frame at a time until the named object (or the text) is there, or gone, at most a minute
    // of game time.
    CommandResult WaitFor(bool isText, bool isWanted) const
    {
        // The limit is counted in frames, not by a clock, so a slow machine gets as many tries as
        // a fast one: 600 at 0.1 seconds a frame.
        const int most = static_cast<int>(std::ceil(LongestObjectWaitSeconds / host.GetFrameTime()));
        for (int frame = 0; frame <= most; ++frame) {
            // Looks before stepping, so a condition that already holds costs no frame.
            const bool isThere = isText ? host.FindTextPoint(Word(0)).has_value() : host.FindObjectPoint(Word(0)).has_value();
            if (isThere == isWanted)
                return std::nullopt;
            // A quit request ends the wait early, and the command then fails with the same message
            // as a wait that ran out.
            if (host.IsQuitRequested())
                break;
            host.StepFrames(1);
        }
        const std::string what = std::string(isText ? "text" : "object") + " \"" + Word(0) + "\"";
        const std::string seconds = std::to_string(static_cast<int>(LongestObjectWaitSeconds)) + " seconds";
        return isWanted ? "no active " + what + " came within " + seconds : "the " + what + " stayed for " + seconds;
    }

    // The screen point of the active object named by argument index, or the error that stops the run.
    std::optional<glm::vec2> ObjectPoint(size_t index, std::string& error) const
    {
        // The point is taken once, for the current frame; an object that moves afterwards is not
        // followed.
        const auto point = host.FindObjectPoint(Word(index));
        if (!point)
            error = "no active object named \"" + Word(index) + "\"";
        return point;
    }
};

// One row of the command table. A single Arguments kind covers all arguments of a command, and run
// is a plain function pointer, so the lambdas can capture nothing and get everything through
// CommandRun. The limit comes last with a default, so rows that need no other limit leave it out.
struct CommandSpec {
    std::string_view name;
    size_t argumentCount;
    Arguments arguments;
    CommandResult (*run)(const CommandRun& run);
    double highest = MostScreenPoints; // numbers: the largest (and, signed, the negative of the smallest)
};

// Every command a script knows: its name, its arguments and what it does. Adding a command is
// adding one line here (and one to the list in ScriptRunner.h).
constexpr CommandSpec Commands[] = {
    { "frames", 1, Arguments::Count,
      [](const CommandRun& run) -> CommandResult {
          // The cast loses nothing: the argument was checked to be a whole number of at most
          // 10,000,000.
          run.host.StepFrames(static_cast<int>(run.Number(0)));
          return std::nullopt;
      },
      MostFrames },
    { "wait", 1, Arguments::NonNegativeNumbers,
      [](const CommandRun& run) -> CommandResult {
          // Part of a frame counts as a whole one: 0.25 seconds at 0.1 seconds a frame steps 3
          // frames. The small amount taken off keeps a quotient that rounding has left just above
          // a whole number, such as 18.000000000000004, from costing an extra frame.
          const double frames = std::ceil(run.Number(0) / run.host.GetFrameTime() - 1e-9);
          run.host.StepFrames(static_cast<int>(frames));
          return std::nullopt;
      },
      MostSeconds },
    { "tap", 2, Arguments::NonNegativeNumbers,
      [](const CommandRun& run) -> CommandResult {
          run.TapAt(run.Point(0));
          return std::nullopt;
      } },
    { "press", 2, Arguments::NonNegativeNumbers,
      [](const CommandRun& run) -> CommandResult {
          // Unlike a tap, press, move and release step no frame themselves. A script puts frames
          // or wait between them to let the game see each stage, which also allows it to hold the
          // pointer or take screenshots halfway.
          run.host.PointerDown(run.Point(0));
          return std::nullopt;
      } },
    { "move", 2, Arguments::NonNegativeNumbers,
      [](const CommandRun& run) -> CommandResult {
          run.host.PointerMove(run.Point(0));
          return std::nullopt;
      } },
    { "release", 2, Arguments::NonNegativeNumbers,
      [](const CommandRun& run) -> CommandResult {
          run.host.PointerUp(run.Point(0));
          return std::nullopt;
      } },
    { "drag", 5, Arguments::NonNegativeNumbers,
      [](const CommandRun& run) -> CommandResult {
          run.DragAlong(run.Point(0), run.Point(2), run.Number(4));
          return std::nullopt;
      } },
    { "key", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (!run.host.PressKey(run.Word(0)))
              return "unknown key \"" + run.Word(0) + "\"";
          return std::nullopt;
      } },
    { "wheel", 1, Arguments::Numbers,
      [](const CommandRun& run) -> CommandResult {
          run.host.Wheel(static_cast<float>(run.Number(0)));
          // Steps a frame so the turn can take effect before the next command looks at the game;
          // key leaves that to the script.
          run.host.StepFrames(1);
          return std::nullopt;
      } },
    { "tap-object", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          std::string error;
          const auto target = run.ObjectPoint(0, error);
          if (!target)
              return error;
          run.TapAt(*target);
          return std::nullopt;
      } },
    { "drag-object", 2, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          std::string error;
          const auto from = run.ObjectPoint(0, error);
          if (!from)
              return error;
          // Both ends are looked up before the pointer goes down, so a missing target fails
          // without leaving a press behind.
          const auto to = run.ObjectPoint(1, error);
          if (!to)
              return error;
          run.DragAlong(*from, *to, DragObjectSeconds);
          return std::nullopt;
      } },
    { "tap-text", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          const auto target = run.host.FindTextPoint(run.Word(0));
          if (!target)
              return "no visible text \"" + run.Word(0) + "\"";
          run.TapAt(*target);
          return std::nullopt;
      } },
    { "screenshot", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (!run.host.SaveScreenshot(run.Word(0)))
              return "could not write the screenshot \"" + run.Word(0) + "\"";
          return std::nullopt;
      } },
    { "dump-state", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (!run.host.DumpState(run.Word(0)))
              return "could not write the state \"" + run.Word(0) + "\"";
          return std::nullopt;
      } },
    { "quit", 0, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          // Run asks the host before each command, so once the host reports the request the rest
          // of the script is skipped and the result is still a success.
          run.host.Quit();
          return std::nullopt;
      } },
    { "start-story", 0, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          // The empty id stands for the first chapter, so start-quest "" does the same as this
          // command.
          if (!run.host.EnterQuestMode(std::string()))
              return "the game has no story mode";
          return std::nullopt;
      } },
    { "start-quest", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (!run.host.EnterQuestMode(run.Word(0)))
              return "the game has no story mode";
          return std::nullopt;
      } },
    { "wait-for-object", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult { return run.WaitFor(false, true); } },
    { "wait-for-no-object", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult { return run.WaitFor(false, false); } },
    { "wait-for-text", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult { return run.WaitFor(true, true); } },
    { "expect-object", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          // The expect commands look once at the current state and step no frames; a script that
          // has to give the game time uses a wait command first.
          if (!run.host.FindObjectPoint(run.Word(0)))
              return "expect-object \"" + run.Word(0) + "\" failed";
          return std::nullopt;
      } },
    { "expect-no-object", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (run.host.FindObjectPoint(run.Word(0)))
              return "expect-no-object \"" + run.Word(0) + "\" failed";
          return std::nullopt;
      } },
    { "expect-text", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (!run.host.FindTextPoint(run.Word(0)))
              return "expect-text \"" + run.Word(0) + "\" failed";
          return std::nullopt;
      } },
    { "expect-no-text", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          if (run.host.FindTextPoint(run.Word(0)))
              return "expect-no-text \"" + run.Word(0) + "\" failed";
          return std::nullopt;
      } },
    { "expect-store", 2, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          // A key without a value compares as <absent>, so a script can check for that with
          // expect-store KEY <absent>. A stored text of exactly those characters would look the
          // same.
          const std::string value = run.host.ReadStoreValue(run.Word(0)).value_or("<absent>");
          if (value != run.Word(1))
              return "store key \"" + run.Word(0) + "\" is \"" + value + "\", expected \"" + run.Word(1) + "\"";
          return std::nullopt;
      } },
    { "expect-mode", 1, Arguments::Words,
      [](const CommandRun& run) -> CommandResult {
          const std::string active = run.host.GetActiveModeId();
          if (active != run.Word(0))
              return "the active mode is \"" + active + "\", expected \"" + run.Word(0) + "\"";
          return std::nullopt;
      } },
};

// Names must match exactly, including case. The returned pointer leads into the constant table and
// stays valid for the whole run; null means the name is unknown.
const CommandSpec* FindCommand(std::string_view name)
{
    for (const CommandSpec& spec : Commands)
        if (spec.name == name)
            return &spec;
    return nullptr;
}

// The reason a command cannot run as written, or nothing when its arguments fit.
std::optional<std::string> CheckArguments(const CommandSpec& spec, const ScriptCommand& command)
{
    // The count is checked first, so the message speaks of missing or extra arguments before it
    // speaks of their form.
    if (command.arguments.size() != spec.argumentCount)
        return command.name + " takes " + std::to_string(spec.argumentCount) + " argument(s)";
    for (const std::string& argument : command.arguments) {
        if (spec.arguments == Arguments::Words)
            continue;
        double value = 0;
        const bool isNumber = ToNumber(argument, value);
        const double lowest = spec.arguments == Arguments::Numbers ? -spec.highest : 0.0;
        // Made a whole number for the message, which then reads 10000000 instead of
        // 10000000.000000. For instance, frames 2.5 gives "2.5" is not a whole number from 0 to
        // 10000000.
        const std::string highest = std::to_string(static_cast<long long>(spec.highest));
        if (spec.arguments == Arguments::Count && (!isNumber || value != std::floor(value) || value < 0 || value > spec.highest))
            return "\"" + argument + "\" is not a whole number from 0 to " + highest;
        if (spec.arguments == Arguments::NonNegativeNumbers && (!isNumber || value < 0 || value > spec.highest))
            return "\"" + argument + "\" is not a number from 0 to " + highest;
        if (spec.arguments == Arguments::Numbers && (!isNumber || value < lowest || value > spec.highest))
            return "\"" + argument + "\" is not a number from -" + highest + " to " + highest;
    }
    return std::nullopt;
}

} // namespace

// Stops at the first bad line and returns nothing, with the reason in error; on success error is
// left as it was. An empty text gives an empty list, which Run accepts as a success.
std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text, ScriptResult& error)
{
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline removes only the line feed, so a file with Windows line endings would otherwise
        // carry a carriage return into its last argument.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> tokens;
        if (!Tokenize(line, tokens)) {
            error = { false, lineNumber, "line " + std::to_string(lineNumber) + ": unclosed quote" };
            return std::nullopt;
        }
        // Blank lines and comment lines give no command but have been counted, so line numbers
        // match the file as an editor shows it.
        if (tokens.empty())
            continue;
        ScriptCommand command{ lineNumber, tokens[0], { tokens.begin() + 1, tokens.end() } };
        const CommandSpec* spec = FindCommand(command.name);
        if (!spec) {
            error = Failure(command, "unknown command \"" + command.name + "\"");
            return std::nullopt;
        }
        if (const auto problem = CheckArguments(*spec, command)) {
            error = Failure(command, *problem);
            return std::nullopt;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

// Runs the commands in order and stops at the first failure; what earlier commands did to the game
// is not undone.
ScriptResult ScriptRunner::Run(const std::vector<ScriptCommand>& commands, ScriptHost& host)
{
    for (const ScriptCommand& command : commands) {
        if (host.IsQuitRequested())
            break;
        // Commands may be built by code as well as read: each is checked again, and one the table
        // does not know stops the run rather than being passed over.
        const CommandSpec* spec = FindCommand(command.name);
        if (!spec)
            return Failure(command, "unknown command \"" + command.name + "\"");
        if (const auto problem = CheckArguments(*spec, command))
            return Failure(command, *problem);
        if (const CommandResult error = spec->run(CommandRun(host, command)))
            return Failure(command, *error);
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
