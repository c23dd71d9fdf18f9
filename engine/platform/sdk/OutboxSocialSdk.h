#pragma once

#include "engine/platform/sdk/OutboxFile.h"
#include "engine/platform/sdk/SocialSdk.h"

namespace Engine {

// The social-network SDK of the desktop build: each call after initialisation becomes one JSON line
// in the outbox. Initialising completes at once and then runs the callback.
class OutboxSocialSdk final : public SocialSdk {
public:
    explicit OutboxSocialSdk(std::filesystem::path outboxPath) : outbox(std::move(outboxPath)) {}

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& eventName, double valueToSum, const Parameters& parameters) override;

    const OutboxFile& GetOutbox() const { return outbox; }

private:
    OutboxFile outbox;
    bool isInitialized = false;
};

} // namespace Engine
