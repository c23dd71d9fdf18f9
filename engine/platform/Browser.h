#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Opens addresses in the desktop's web browser (or mail program), for the links of the settings and
// legal texts. Only http, https and mailto addresses are opened; anything else is refused with the
// warning "Refused to open address: <address>" (control characters and bytes outside ASCII in the
// logged address are written as \xNN, so an address cannot forge log lines).
//
// The default opener starts xdg-open with the address as its one argument, without a shell, and
// does not wait for it; the child is only reaped when it exits. In the browser it opens a new tab.
class Browser {
public:
    // Takes an address that passed IsOpenableAddress; returns whether it was handed over.
    using Opener = std::function<bool(const std::string& address)>;

    // Checks and opens the address. Returns whether it was handed to the opener and accepted there.
    static bool OpenAddress(std::string_view address);

    // The strict check: scheme "http" or "https" (any letter case) followed by "://" and a host, or
    // "mailto:" followed by a recipient; no control characters, no whitespace, only ASCII.
    static bool IsOpenableAddress(std::string_view address);

    // Replaces the opener (tests record the calls); returns the previous one. An empty function puts
    // the default opener back.
    static Opener SetOpener(Opener opener);

    // The default opener: a new tab of the page's own browser on the web, SpawnSystemOpener on the
    // desktop.
    static bool OpenWithSystem(const std::string& address);
    // xdg-open through posix_spawnp with an argument array (the desktop; the web starts no programs
    // and refuses with a warning).
    static bool SpawnSystemOpener(const std::string& address);
};

} // namespace Engine
