#pragma once

namespace Modules::Framework::UI::Screens {

// The argument a screen receives when it is created. Screens that take arguments define a derived
// record and test the type of what they get; null is allowed everywhere.
class ScreenArgs {
public:
    virtual ~ScreenArgs() = default;
};

} // namespace Modules::Framework::UI::Screens
