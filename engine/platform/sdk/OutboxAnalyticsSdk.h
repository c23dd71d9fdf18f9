#pragma once

#include "engine/platform/sdk/AnalyticsSdk.h"
#include "engine/platform/sdk/OutboxFile.h"

namespace Engine {

// The analytics SDK of the desktop build: each call after Initialize becomes one JSON line in the
// outbox, stamped with the local time.
class OutboxAnalyticsSdk final : public AnalyticsSdk {
public:
    explicit OutboxAnalyticsSdk(std::filesystem::path outboxPath) : outbox(std::move(outboxPath)) {}

    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;

    const OutboxFile& GetOutbox() const { return outbox; }

private:
    OutboxFile outbox;
    bool isInitialized = false;
};

} // namespace Engine
