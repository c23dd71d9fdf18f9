/*
 * Declares the single entry point that registers the analytics types.
 */
#pragma once

namespace Modules::Framework::Analytics {

void RegisterAnalyticsTypes();

} // namespace Modules::Framework::Analytics
