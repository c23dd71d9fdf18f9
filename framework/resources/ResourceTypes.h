/*
 * Declares the one function that registers the resource types.
 */
#pragma once

namespace Modules::Framework::Resources {

void RegisterResourceTypes();

} // namespace Modules::Framework::Resources
