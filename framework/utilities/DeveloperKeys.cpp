/*
 * Reports a key press only while a current runtime exists with developer keys enabled; without a
 * runtime the answer is false.
 */
#include "framework/utilities/DeveloperKeys.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace Modules::Framework::Utilities {

bool DeveloperKeys::WasPressedThisFrame(Engine::Key key)
{
    const Engine::Runtime* runtime = Engine::Runtime::FindCurrent();
    return runtime && runtime->AreDeveloperKeysEnabled() && Engine::Input::WasKeyPressedThisFrame(key);
}

} // namespace Modules::Framework::Utilities
