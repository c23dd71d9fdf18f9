/*
 * Parses the arguments, then either prints the parser's text and returns its code, or runs the
 * game and returns its result.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const Lanternbrook::ParseResult parsed = Lanternbrook::ParseCommandLine(argc, argv);
    if (!parsed.commandLine) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return Lanternbrook::RunGame(*parsed.commandLine);
}
