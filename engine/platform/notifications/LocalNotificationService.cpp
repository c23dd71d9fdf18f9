/*
 * Holds one process-wide pointer to the installed service; nothing here owns it, so it must be
 * replaced or cleared before that service is destroyed.
 */
#include "engine/platform/notifications/LocalNotificationService.h"

namespace Engine {

namespace {
LocalNotificationService* currentService = nullptr;
}

LocalNotificationService* LocalNotificationService::FindCurrent() { return currentService; }

void LocalNotificationService::SetCurrent(LocalNotificationService* service) { currentService = service; }

} // namespace Engine
