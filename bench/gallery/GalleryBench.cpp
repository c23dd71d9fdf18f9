// What `lanternbrook --headless --scene gallery` spends before its first picture, piece by piece:
// reading and checking every content file, building the gallery scene and running its first frame,
// making every sprite the gallery names (the two popups and the lantern's clips included), and the
// whole start-up in one: content, scene, sprites and text from cold, drawn into an offscreen frame.
// The game's own content folder is found above the benchmark program (or named by LB_CONTENT).
// Each iteration starts with an empty sprite cache, but the fonts stay open between iterations (the
// font library lives as long as the program), so glyphs SDL_ttf already decoded come from its cache:
// the process start-up measured from outside pays that once more.

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"

#include "bench/support/BenchContent.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* GalleryScene = "gallery";

// Every sprite name in the gallery's own files: the scene, its popups and its animation clips.
void CollectSpriteNames(const nlohmann::json& value, std::vector<std::string>& names)
{
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.starts_with("emoji:") || text.starts_with("shape:"))
            names.push_back(text);
    } else if (value.is_structured()) {
        for (const auto& child : value)
            CollectSpriteNames(child, names);
    }
}

std::vector<std::string> GallerySpriteNames(const std::filesystem::path& content)
{
    std::vector<std::filesystem::path> files{ content / "scenes" / "gallery.scene.json" };
    for (const char* folder : { "prefabs/gallery", "anim/gallery" })
        if (std::filesystem::is_directory(content / folder))
            for (const auto& entry : std::filesystem::directory_iterator(content / folder))
                files.push_back(entry.path());
    std::vector<std::string> names;
    for (const auto& file : files)
        CollectSpriteNames(nlohmann::json::parse(std::ifstream(file)), names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The services the game installs around a run: content, an in-memory store, input and tweens.
class GalleryRun {
public:
    explicit GalleryRun(Engine::ContentLibrary& content) : runtime(MakeOptions())
    {
        Engine::ContentLibrary::SetCurrent(&content);
        Engine::PreferenceStore::SetCurrent(&store);
        Engine::Input::Install(runtime);
        Engine::TweenManager::Install(runtime);
        runtime.LoadScene(content, GalleryScene);
    }
    ~GalleryRun()
    {
        runtime.Quit();
        Engine::Input::Reset();
        for (const auto& scene : runtime.GetScenes())
            scene->DestroyAll();
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::ContentLibrary::SetCurrent(nullptr);
    }
    GalleryRun(const GalleryRun&) = delete;
    GalleryRun& operator=(const GalleryRun&) = delete;

    Engine::Runtime& GetRuntime() { return runtime; }

private:
    static Engine::RuntimeOptions MakeOptions()
    {
        Engine::RuntimeOptions options;
        options.useVirtualClock = true;
        options.frameTime = 1.0 / 60.0;
        return options;
    }

    Engine::MemoryPreferenceStore store;
    Engine::Runtime runtime;
};

size_t CountObjects(const std::vector<Engine::SceneObject*>& objects)
{
    size_t count = objects.size();
    for (const Engine::SceneObject* object : objects)
        count += CountObjects(object->GetChildren());
    return count;
}

bool Prepare(benchmark::State& state, std::filesystem::path& content)
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    content = Bench::FindContentFolder();
    if (content.empty()) {
        state.SkipWithError("no content folder with scenes/gallery.scene.json (set LB_CONTENT)");
        return false;
    }
    return true;
}

// Reading and checking every content file, as the game does before its first frame.
void BM_GalleryLoadAllContent(benchmark::State& state)
{
    std::filesystem::path folder;
    if (!Prepare(state, folder))
        return;
    size_t assets = 0;
    for (auto _ : state) {
        Engine::ContentLibrary content(folder);
        content.LoadEverything();
        assets = content.GetCachedCount();
    }
    state.counters["assets"] = static_cast<double>(assets);
}
BENCHMARK(BM_GalleryLoadAllContent)->Unit(benchmark::kMillisecond);

// Building the gallery scene from its parsed file and running its first frame, nothing drawn.
void BM_GalleryBuildSceneAndFirstFrame(benchmark::State& state)
{
    std::filesystem::path folder;
    if (!Prepare(state, folder))
        return;
    Engine::ContentLibrary content(folder);
    content.LoadEverything();
    size_t objects = 0;
    for (auto _ : state) {
        GalleryRun run(content);
        run.GetRuntime().StepFrame();
        objects = 0;
        for (const auto& scene : run.GetRuntime().GetScenes())
            objects += CountObjects(scene->GetRoots());
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_GalleryBuildSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

// Making every sprite the gallery names with an empty cache: the emoji glyphs and painted shapes.
void BM_GalleryMakeSprites(benchmark::State& state)
{
    std::filesystem::path folder;
    if (!Prepare(state, folder))
        return;
    const std::vector<std::string> names = GallerySpriteNames(folder);
    int placeholders = 0;
    for (auto _ : state) {
        Engine::SpriteFactory factory;
        factory.SetContentRoot(folder);
        placeholders = 0;
        for (const auto& name : names)
            placeholders += factory.GetSprite(name)->isPlaceholder ? 1 : 0;
    }
    if (placeholders > 0)
        state.SkipWithError("the gallery names sprites that cannot be made");
    state.counters["sprites"] = static_cast<double>(names.size());
}
BENCHMARK(BM_GalleryMakeSprites)->Unit(benchmark::kMillisecond);

// The whole start-up after the process and SDL are up: content, scene, the first frame, and its
// picture drawn offscreen (which makes every visible sprite and lays out every label).
void BM_GalleryStartupToFirstPicture(benchmark::State& state)
{
    std::filesystem::path folder;
    if (!Prepare(state, folder))
        return;
    int drawCalls = 0;
    for (auto _ : state) {
        Bench::OffscreenContent opened = Bench::OpenOffscreenContent(folder);
        if (!opened.display) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        Engine::Renderer renderer(opened.display->GetDevice());
        GalleryRun run(*opened.content);
        run.GetRuntime().StepFrame();
        renderer.RenderFrame();
        drawCalls = renderer.GetLastFrameStats().drawCalls;
    }
    state.counters["drawCalls"] = drawCalls;
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_GalleryStartupToFirstPicture)->Unit(benchmark::kMillisecond);

} // namespace
