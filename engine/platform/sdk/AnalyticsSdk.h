#pragma once

#include <string>

namespace Engine {

// The analytics service as the game sees it: initialised once (after consent), then told of the
// player's progression. Events before initialisation are ignored.
class AnalyticsSdk {
public:
    // The service's own numbering.
    enum class ProgressionStatus { Undefined = 0,
                                   Start = 1,
                                   Complete = 2,
                                   Fail = 3 };

    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;

    // The SDK the game uses; installed by the app (null: no analytics at all).
    static AnalyticsSdk* FindCurrent();
    static void SetCurrent(AnalyticsSdk* sdk);
};

} // namespace Engine
