#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Lanternbrook {

// What the player, a tester or a script asked for on the command line.
struct CommandLine {
    std::string scene;         // empty: the game's first scene
    std::string contentFolder; // empty: found next to the program or in the source tree
    std::string storePath;     // empty: the default save; ":memory:" for a throwaway one
    bool isHeadless = false;
    std::optional<int> frames; // run this many frames, then quit
    std::optional<int> fps;    // fixed frame rate (deterministic runs)
    std::string scriptPath;
    std::string screenshotPath; // taken after the last frame
    bool dumpStore = false;
    std::optional<unsigned> seed;
    std::string now; // ISO local date and time for the calendar
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string startMode;    // developer option: the game mode to start in
    bool isDeveloper = false; // developer keys (--dev)
    bool isVerbose = false;
    bool isAutoplay = false; // the player bot plays the whole story (implies --headless)
};

struct ParseResult {
    std::optional<CommandLine> commandLine;
    int exitCode = 0;   // when commandLine is empty: 0 for --help, 2 for errors
    std::string output; // help text or the error
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

} // namespace Lanternbrook
