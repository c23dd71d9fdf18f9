#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct LocalDateTime;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::Notifications {
class NotificationManager;
}

namespace Modules::Framework::LoginNotifications {

namespace DataObjects {
class LoginNotificationDefinition;
}

// Reminds the player to come back: each entry into the title screen schedules one notification per
// definition for the next day at the definition's hour, with localized texts, and remembers the
// identifiers of that batch under "loginNotificationIds".
//
// The batch scheduled before is cancelled first, so a player who opens the game twice a day gets
// one reminder per definition tomorrow, not two.
class LoginNotificationManager : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "loginNotificationIds";

    Engine::Ref<Localization::LocalizationManager> localizationManager;
    Engine::Ref<Notifications::NotificationManager> notificationManager;
    std::vector<std::shared_ptr<const DataObjects::LoginNotificationDefinition>> notificationDefinitions;

    void SendLoginNotifications();
    // Cancels the stored batch and deletes the key. When the stored list cannot be read it is kept
    // aside and every reminder of the game is cancelled instead.
    void ClearLoginNotifications();

    // Midnight at the start of the day after now, plus the hours: hour 18 is tomorrow at 18:00, hour
    // 30 the day after tomorrow at 06:00.
    static Engine::LocalDateTime FireTime(const Engine::LocalDateTime& now, int hoursSinceStartOfDay);

    static void Reflect(Engine::TypeBuilder<LoginNotificationManager>& type);

protected:
    void OnCreate() override;

private:
    std::string GetText(const std::string& locaKey) const;
};

} // namespace Modules::Framework::LoginNotifications
