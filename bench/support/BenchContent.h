#pragma once

#include "engine/content/ContentLibrary.h"
#include "engine/platform/Display.h"
#include "engine/render/SpriteFactory.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Bench {

// The game's content folder for benchmarks: $LB_CONTENT when set, else the source tree's.
inline std::filesystem::path FindContentFolder()
{
    if (const char* named = std::getenv("LB_CONTENT"))
        return named;
    return std::filesystem::path(LB_SOURCE_DIR) / "content";
}

// What a drawing benchmark starts from: a 1280x720 offscreen display, an empty sprite cache that
// builds from the content folder, and all of the content read and checked.
struct OffscreenContent {
    std::unique_ptr<Engine::Display> display; // null when the display could not start (see error)
    std::unique_ptr<Engine::ContentLibrary> content;
    std::string error;
};

inline OffscreenContent OpenOffscreenContent(const std::filesystem::path& folder)
{
    OffscreenContent opened;
    opened.display = Engine::Display::Create({ Engine::DisplayMode::Headless, 1280, 720 }, opened.error);
    if (!opened.display)
        return opened;
    Engine::SpriteFactory::Current().Clear();
    Engine::SpriteFactory::Current().SetContentRoot(folder);
    opened.content = std::make_unique<Engine::ContentLibrary>(folder);
    opened.content->LoadEverything();
    return opened;
}

} // namespace Bench
