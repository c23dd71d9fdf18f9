#pragma once

#include "engine/platform/PlatformEvents.h"

namespace Engine {

class Runtime;

// The usual wiring of the event pump: pointers, touches, keys and the wheel into Engine::Input;
// focus lost or app backgrounded pauses the runtime (and lets go of held input, so nothing stays
// stuck), focus back resumes it; closing the window quits. The mouse feeds Input's pointer only
// with its left button; pointers 1, 2, ... are touch fingers. Keys the game does not know and key
// repeats are dropped. The runtime may be null (input only).
PlatformEvents MakeInputEvents(Runtime* runtime);

} // namespace Engine
