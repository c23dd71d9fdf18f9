#pragma once

#include <array>

namespace Modules::Framework::Localization {

// The texts the framework's own code looks up by key; content names its keys in its own files. The
// content checker holds every language to this list, and a test holds the code to it: a key the code
// asks for is named here, and only here.
struct FrameworkTextKeys {
    static constexpr const char* LegalTitle = "legal_title";
    static constexpr const char* LegalNote = "legal_note";
    static constexpr const char* LegalButton = "legal_button";
    static constexpr const char* SettingsTitle = "settings_title";

    static constexpr std::array All = { LegalTitle, LegalNote, LegalButton, SettingsTitle };
};

} // namespace Modules::Framework::Localization
