#pragma once

#include "app/CommandLine.h"

namespace Lanternbrook {

// The game as a program: opens the save and the content, builds the runtime, runs the first scene
// windowed or headless, and tears everything down in order. Returns the process exit code:
// 0 success, 2 for bad content, a save that cannot be opened, or a failed script.
int RunGame(const CommandLine& commandLine);

} // namespace Lanternbrook
