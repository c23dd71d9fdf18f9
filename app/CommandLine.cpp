/*
 * Turns the argument list into either a filled CommandLine or a text with an exit code. CLI11
 * first sorts the arguments into fields, flags and a few plain strings; those strings then go
 * through the strict checks of the helpers. The first check that fails leaves through Refuse, so a
 * ParseResult holds a commandLine only when every check has passed.
 */
#include "app/CommandLine.h"

#include "engine/core/Abbreviate.h"
#include "engine/core/Calendar.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>

namespace Lanternbrook {
namespace {

// A whole decimal number and nothing else: no sign but a minus, no hexadecimal, no trailing text,
// no spaces; nothing when the text is not one or lies outside lowest..highest.
std::optional<long long> ParseWhole(const std::string& text, long long lowest, long long highest)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Each test catches a different input: "10junk" stops at the j, so ptr is not end; a number
    // too big for long long sets ec; 5000000000 parses well but fails the range of --frames.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// "1280x720": two whole numbers around one x.
bool ParseWindow(const std::string& text, int& width, int& height)
{
    // Only the first x splits the text, so "1280x720x2" leaves "720x2" as the height and is
    // refused for its trailing text. "x720" fails on its empty width.
    const size_t separator = text.find_first_of("xX");
    if (separator == std::string::npos)
        return false;
    const auto parsedWidth = ParseWhole(text.substr(0, separator), 160, 8192);
    const auto parsedHeight = ParseWhole(text.substr(separator + 1), 120, 8192);
    if (!parsedWidth || !parsedHeight)
        return false;
    // Both halves have passed by now, so a refused text never changes just one of the caller's two
    // values.
    width = static_cast<int>(*parsedWidth);
    height = static_cast<int>(*parsedHeight);
    return true;
}

// Leaves commandLine empty, which is how the caller knows there is nothing to run.
ParseResult Refuse(const std::string& message)
{
    ParseResult result;
    result.output = "error: " + message;
    result.exitCode = 2;
    return result;
}

std::string Quoted(const std::string& text) { return "\"" + Engine::Abbreviate(text) + "\""; }

} // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    CLI::App app{ "Lanternbrook: bring the lanterns of the village back to light." };
    // Numbers are taken as text and read strictly below, so that "10junk", "1e3" or "0x10" are
    // refused with a message that says what is expected instead of being read as something else.
    std::string frames, fps, seed, window;
    // The library keeps references to these variables and writes them during parse, so they must
    // outlive that call. An option that is not given leaves its default in place.
    app.add_option("--scene", line.scene, "Scene to start (content/scenes/NAME.scene.json)");
    app.add_option("--content", line.contentFolder, "Content folder");
    app.add_option("--store", line.storePath, "Save file, or :memory: for a throwaway save");
    app.add_flag("--headless", line.isHeadless, "Run without a window on the virtual clock");
    app.add_option("--frames", frames, "Run this many frames, then quit");
    app.add_option("--fps", fps, "Fixed frame rate, 1 to 1000");
    // The file check runs inside parse, so a missing script arrives below as a ParseError.
    app.add_option("--script", line.scriptPath, "Script of input and checks for a headless run")->check(CLI::ExistingFile);
    app.add_option("--screenshot", line.screenshotPath, "Write a PNG of the last frame");
    app.add_flag("--dump-store", line.dumpStore, "Print every stored key with its type and value as JSON at exit");
    app.add_option("--seed", seed, "Seed of the random numbers, 0 to 4294967295");
    app.add_option("--now", line.now, "Local date and time, YYYY-MM-DDTHH:MM[:SS]");
    app.add_option("--window", window, "Window size WxH, from 160x120 to 8192x8192");
    app.add_option("--start-mode", line.startMode, "Developer option: start in this game mode");
    app.add_flag("--verbose", line.isVerbose, "Print info lines of the log");
    app.add_flag("--autoplay", line.isAutoplay, "The player bot plays a save to the end of the story (headless)");
    app.add_flag("--dev", line.isDeveloper, "Developer option: enable the testers' keyboard shortcuts");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to stand first; otherwise --help
        // would end as an error with code 2.
        ParseResult result;
        result.output = app.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& error) {
        // The library's message quotes what was given, which may be long.
        return Refuse(Engine::Abbreviate(error.what(), 240));
    }
    // Counting the option separates absent from given: without it the optional stays empty and the
    // game picks its own default.
    if (app.count("--frames")) {
        const auto value = ParseWhole(frames, 0, INT_MAX);
        if (!value)
            return Refuse("--frames expects a whole number of frames from 0 to " + std::to_string(INT_MAX) + ", not " +
                          Quoted(frames));
        line.frames = static_cast<int>(*value);
    }
    if (app.count("--fps")) {
        const auto value = ParseWhole(fps, 1, 1000);
        if (!value)
            return Refuse("--fps expects a whole number of frames a second from 1 to 1000, not " + Quoted(fps));
        line.fps = static_cast<int>(*value);
    }
    if (app.count("--seed")) {
        // The upper bound 4294967295 does not fit a 32-bit int, which is why ParseWhole works in
        // long long.
        const auto value = ParseWhole(seed, 0, UINT_MAX);
        if (!value)
            return Refuse("--seed expects a whole number from 0 to " + std::to_string(UINT_MAX) + ", not " + Quoted(seed));
        line.seed = static_cast<unsigned>(*value);
    }
    // Only the text is kept. GameRun::Start parses it again and dereferences the result unchecked,
    // so a bad date must be stopped here.
    if (!line.now.empty() && !Engine::LocalDateTime::Parse(line.now))
        return Refuse("--now expects a date and time that exists, YYYY-MM-DDTHH:MM[:SS], not " + Quoted(line.now));
    if (!window.empty() && !ParseWindow(window, line.windowWidth, line.windowHeight))
        return Refuse("--window expects WxH from 160x120 to 8192x8192, e.g. 1280x720, not " + Quoted(window));
    if (line.isAutoplay) {
        // GameRun::RunToEnd looks at autoplay before the script, so without this refusal the
        // script would be silently ignored.
        if (!line.scriptPath.empty())
            return Refuse("--autoplay plays by itself and takes no --script");
        line.isHeadless = true; // the bot plays on the virtual clock
    }
    ParseResult result;
    result.commandLine = line;
    return result;
}

} // namespace Lanternbrook
