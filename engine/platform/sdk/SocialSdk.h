#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The social network as the game sees it: initialised (with a callback once it is ready), told when
// the app becomes active, and sent app events with a value to sum and text parameters. Calls before
// initialisation are ignored.
class SocialSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& eventName, double valueToSum, const Parameters& parameters) = 0;

    // The SDK the game uses; installed by the app (null: no social network at all).
    static SocialSdk* FindCurrent();
    static void SetCurrent(SocialSdk* sdk);
};

} // namespace Engine
