/*
 * Lets the page of a browser build ask the running game questions through plain C functions. Each
 * function gets the WebTestHooks address that the constructor published on Module, asks the
 * ScriptHost, and returns a pointer into the shared answer string, so a caller must copy one
 * answer before asking for the next.
 */
#include "app/WebTestHooks.h"

#include "app/ScriptRunner.h"
#include "engine/platform/Screen.h"

#include <cstdio>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// Keeps the functions in the build although no C++ code calls them; extern "C" gives them the
// plain names the page uses.
#define LB_WEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define LB_WEB_EXPORT extern "C"
#endif

namespace Lanternbrook {
namespace {

// For example "412.5 300.0 1280 720".
std::string PointText(const std::optional<glm::vec2>& point)
{
    if (!point)
        return "";
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %.1f %d %d", point->x, point->y, Engine::Screen::GetWidth(),
                  Engine::Screen::GetHeight());
    return text;
}

} // namespace

WebTestHooks::WebTestHooks(ScriptHost& host) : host(host)
{
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module["lanternbrookHooks"] = $0; }, this);
#endif
}

WebTestHooks::~WebTestHooks()
{
#ifdef __EMSCRIPTEN__
    // Zero tells the page that the address is no longer usable.
    EM_ASM({ Module["lanternbrookHooks"] = 0; });
#endif
}

const char* WebTestHooks::FindObject(const char* name)
{
    answer = name ? PointText(host.FindObjectPoint(name)) : "";
    return answer.c_str();
}

const char* WebTestHooks::FindText(const char* text)
{
    answer = text ? PointText(host.FindTextPoint(text)) : "";
    return answer.c_str();
}

const char* WebTestHooks::GetActiveMode()
{
    answer = host.GetActiveModeId();
    return answer.c_str();
}

const char* WebTestHooks::ReadStoreValue(const char* key)
{
    const std::optional<std::string> value = key ? host.ReadStoreValue(key) : std::nullopt;
    // The marker keeps an absent key apart from a stored empty text.
    answer = value ? *value : "\x01";
    return answer.c_str();
}

} // namespace Lanternbrook

using Lanternbrook::WebTestHooks;

LB_WEB_EXPORT const char* lb_web_find_object(WebTestHooks* hooks, const char* name) { return hooks->FindObject(name); }
LB_WEB_EXPORT const char* lb_web_find_text(WebTestHooks* hooks, const char* text) { return hooks->FindText(text); }
LB_WEB_EXPORT const char* lb_web_active_mode(WebTestHooks* hooks) { return hooks->GetActiveMode(); }
LB_WEB_EXPORT const char* lb_web_store_value(WebTestHooks* hooks, const char* key) { return hooks->ReadStoreValue(key); }
