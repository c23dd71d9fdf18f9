#include "app/CommandLine.h"

#include "engine/core/Calendar.h"

#include <CLI/CLI.hpp>

namespace Lanternbrook {

ParseResult ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    CLI::App app{ "Lanternbrook: bring the lanterns of the village back to light." };
    app.add_option("--scene", line.scene, "Scene to start (content/scenes/NAME.scene.json)");
    app.add_option("--content", line.contentFolder, "Content folder");
    app.add_option("--store", line.storePath, "Save file, or :memory: for a throwaway save");
    app.add_flag("--headless", line.isHeadless, "Run without a window on the virtual clock");
    app.add_option("--frames", line.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    app.add_option("--fps", line.fps, "Fixed frame rate")->check(CLI::Range(1, 1000));
    app.add_option("--script", line.scriptPath, "Script of input and checks for a headless run")->check(CLI::ExistingFile);
    app.add_option("--screenshot", line.screenshotPath, "Write a PNG of the last frame");
    app.add_flag("--dump-store", line.dumpStore, "Print every stored key with its type and value as JSON at exit");
    app.add_option("--seed", line.seed, "Seed of the random numbers");
    app.add_option("--now", line.now, "Local date and time, YYYY-MM-DDTHH:MM[:SS]");
    std::string window;
    app.add_option("--window", window, "Window size WxH");
    app.add_option("--start-mode", line.startMode, "Developer option: start in this game mode");
    app.add_flag("--verbose", line.isVerbose, "Print info lines of the log");
    app.add_flag("--autoplay", line.isAutoplay, "The player bot plays a save to the end of the story (headless)");
    app.add_flag("--dev", line.isDeveloper, "Developer option: enable the testers' keyboard shortcuts");

    ParseResult result;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = app.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& error) {
        result.output = std::string("error: ") + error.what();
        result.exitCode = 2;
        return result;
    }
    if (!line.now.empty() && !Engine::LocalDateTime::Parse(line.now)) {
        result.output = "error: --now expects YYYY-MM-DDTHH:MM[:SS], not \"" + line.now + "\"";
        result.exitCode = 2;
        return result;
    }
    if (!window.empty()) {
        int width = 0, height = 0;
        char x = 0;
        if (std::sscanf(window.c_str(), "%d%c%d", &width, &x, &height) != 3 || (x != 'x' && x != 'X') || width < 160 ||
            height < 120 || width > 8192 || height > 8192) {
            result.output = "error: --window expects WxH, e.g. 1280x720";
            result.exitCode = 2;
            return result;
        }
        line.windowWidth = width;
        line.windowHeight = height;
    }
    if (line.isAutoplay) {
        if (!line.scriptPath.empty()) {
            result.output = "error: --autoplay plays by itself and takes no --script";
            result.exitCode = 2;
            return result;
        }
        line.isHeadless = true; // the bot plays on the virtual clock
    }
    result.commandLine = line;
    return result;
}

} // namespace Lanternbrook
