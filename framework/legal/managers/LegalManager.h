#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Legal::Managers {

// The player's consent to the terms of service and the privacy policy, kept for good as two ints in
// the store ("legal.tos", "legal.privacy"; 1 means confirmed, anything else or nothing does not).
// Nothing withdraws consent but deleting the whole store.
class LegalManager : public Engine::Component {
public:
    static constexpr const char* KeyTermsOfService = "legal.tos";
    static constexpr const char* KeyPrivacy = "legal.privacy";

    std::string termsOfServiceUrl;
    std::string privacyUrl;

    bool HasConfirmedTermsOfService() const;
    bool HasConfirmedPrivacy() const;
    bool HasConfirmedAll() const { return HasConfirmedTermsOfService() && HasConfirmedPrivacy(); }
    // Each stores 1 and flushes at once.
    void ConfirmTermsOfService();
    void ConfirmPrivacy();

    const std::string& GetTermsOfServiceUrl() const { return termsOfServiceUrl; }
    const std::string& GetPrivacyUrl() const { return privacyUrl; }

    static void Reflect(Engine::TypeBuilder<LegalManager>& type);
};

} // namespace Modules::Framework::Legal::Managers
