/*
 * Declares the one call that registers the legal module's component type.
 */
#pragma once

namespace Modules::Framework::Legal {

void RegisterLegalTypes();

} // namespace Modules::Framework::Legal
