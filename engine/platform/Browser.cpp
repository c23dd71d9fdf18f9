#include "engine/platform/Browser.h"

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;
#endif

namespace Engine {
namespace {

Browser::Opener& CurrentOpener()
{
    static Browser::Opener opener;
    return opener;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    if (text.size() != lowerCase.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCase[i])
            return false;
    }
    return true;
}

// For log lines: printable ASCII as it is, everything else (and the backslash, so the escape reads
// one way only) as \xNN.
std::string EscapeForLog(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            escaped.push_back(c);
        } else {
            escaped += "\\x";
            escaped.push_back(hex[byte >> 4]);
            escaped.push_back(hex[byte & 0x0F]);
        }
    }
    return escaped;
}

} // namespace

bool Browser::IsOpenableAddress(std::string_view address)
{
    // Visible ASCII only: no control characters, no whitespace, nothing a terminal or the opener
    // could read as something else.
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F)
            return false;
    }
    const size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view scheme = address.substr(0, colon);
    const std::string_view rest = address.substr(colon + 1);
    if (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) {
        if (!rest.starts_with("//"))
            return false;
        const std::string_view authority = rest.substr(2);
        return !authority.empty() && authority.front() != '/' && authority.front() != '?' && authority.front() != '#';
    }
    if (EqualsIgnoringCase(scheme, "mailto"))
        return !rest.empty();
    return false;
}

bool Browser::OpenAddress(std::string_view address)
{
    if (!IsOpenableAddress(address)) {
        Log::Warning("Refused to open address: " + EscapeForLog(address));
        return false;
    }
    const std::string checked(address);
    const Opener& opener = CurrentOpener();
    return opener ? opener(checked) : OpenWithSystem(checked);
}

Browser::Opener Browser::SetOpener(Opener opener)
{
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

#ifdef __EMSCRIPTEN__
// The browser's JavaScript below is not C++: the formatter leaves this part as written.
// clang-format off

bool Browser::OpenWithSystem(const std::string& address)
{
    // The page is the browser already: a new tab, which learns nothing about the game's page. With
    // noopener the browser answers null even when it opened the tab, so only a throw is a refusal.
    const int isOpened = EM_ASM_INT(({
        try {
            window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer');
            return 1;
        } catch (e) {
            return 0;
        }
    }), address.c_str());
    return isOpened != 0;
}

bool Browser::SpawnSystemOpener(const std::string& address)
{
    // A page starts no programs.
    Log::Warning("Could not open address: " + EscapeForLog(address) + " (no programs can be started here)");
    return false;
}

// clang-format on
#else

bool Browser::OpenWithSystem(const std::string& address)
{
    return SpawnSystemOpener(address);
}

bool Browser::SpawnSystemOpener(const std::string& address)
{
    // An argument array and no shell: the address reaches xdg-open as one argument, whatever it
    // holds. It starts with its scheme, so it can never be read as an option.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = { program.data(), argument.data(), nullptr };
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Could not open address: " + EscapeForLog(address) + " (" + std::strerror(error) + ")");
        return false;
    }
    // The game does not wait for the browser; a small thread only collects the child's exit so it
    // does not linger as a zombie.
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

#endif

} // namespace Engine
