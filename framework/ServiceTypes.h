#pragma once

namespace Modules::Framework {

// The economy and the services around the game: currencies, resource counters, texts, settings,
// audio, consent, reminders and analytics.
void RegisterServiceTypes();

} // namespace Modules::Framework
