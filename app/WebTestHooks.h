#pragma once

#include <string>

namespace Lanternbrook {

class ScriptHost;

// What the browser build's smoke test asks the running game, through C functions the page calls
// (Module.ccall): where an object or a text is on the screen, which game mode is active, what a
// stored key holds. The test then clicks there with the browser's own mouse events, so the taps go
// through the page, SDL and the game's input as a player's do.
// A browser run keeps one for as long as its loop goes on; it hands the page its address
// (Module.lanternbrookHooks), which the page passes back as the functions' first argument. On the
// desktop nothing calls it.
class WebTestHooks {
public:
    explicit WebTestHooks(ScriptHost& host);
    ~WebTestHooks();
    WebTestHooks(const WebTestHooks&) = delete;
    WebTestHooks& operator=(const WebTestHooks&) = delete;

    // "x y width height": the point in screen pixels (the page's CSS pixels over the canvas) and the
    // screen size it was measured in; "" when there is no such active object or shown text.
    const char* FindObject(const char* name);
    const char* FindText(const char* text);
    const char* GetActiveMode();
    // The stored value as text; "\x01" when the key is absent.
    const char* ReadStoreValue(const char* key);

private:
    ScriptHost& host;
    std::string answer; // the last answer, valid until the next call
};

} // namespace Lanternbrook
