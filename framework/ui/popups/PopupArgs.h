#pragma once

namespace Framework::UI::Popups {

// The argument a popup receives in Init. Popups that take arguments define a derived record and test
// the type of what they get; null is allowed everywhere.
class PopupArgs {
public:
    virtual ~PopupArgs() = default;
};

} // namespace Framework::UI::Popups
