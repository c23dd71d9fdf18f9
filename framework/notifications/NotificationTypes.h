/*
 * Declares the one function that registers the notification types.
 */
#pragma once

namespace Modules::Framework::Notifications {

void RegisterNotificationTypes();

} // namespace Modules::Framework::Notifications
