// Cost of one 1280 x 720 frame on SDL's software renderer into an offscreen surface: a gradient
// sky, 300 sprites of three textures (tiles, ground shadows, emoji items) and 60 text labels with
// rich text. Text is laid out and rendered once and then only drawn, as in a frame where the labels
// did not change.

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sixty text labels that bypass the scene: the object registers itself as a drawable and hands its
// texts to the renderer whenever draws are collected. Texts and rectangles are set once in the
// constructor and stay the same from frame to frame.
class Labels : public Engine::Drawable {
public:
    explicit Labels(int count)
    {
        Engine::TextSettings settings;
        settings.fontSize = 22.0f;
        settings.color = Engine::Color::Rgb(0x3B, 0x2A, 0x20);
        for (int i = 0; i < count; ++i) {
            auto text = std::make_unique<Engine::TextRenderer>();
            text->SetSettings(settings);
            text->SetText("Order " + std::to_string(i) + ": <b>three</b> <color=teal>tulips</color> 🌷");
            // Four columns by rows of 46 pixels. With 60 labels the last one, i = 59, lands at x =
            // 950, y = 664 and ends at 1250 by 704, so the whole grid fits in the 1280 x 720
            // frame.
            const float x = 20.0f + static_cast<float>(i % 4) * 310.0f;
            const float y = 20.0f + static_cast<float>(i / 4) * 46.0f;
            entries.push_back({ std::move(text), { x, y, 300.0f, 40.0f } });
        }
        RegisterDrawable();
    }

    void CollectDraws(Engine::DrawList& list) override
    {
        Engine::DrawItem base;
        // Overlay space takes the rectangles as screen pixels, so the camera's position and size
        // do not affect the labels.
        base.space = Engine::DrawSpace::Overlay;
        for (auto& entry : entries)
            entry.text->Draw(list, base, entry.rect, Engine::Color::White());
    }

private:
    struct Entry {
        std::unique_ptr<Engine::TextRenderer> text;
        Engine::Rect rect;
    };
    std::vector<Entry> entries;
};

void BM_SoftwareFrame300Sprites60Labels(benchmark::State& state)
{
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Headless, 1280, 720 }, error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The runtime is never stepped here, so the measured time holds no game frame. Locals go in
    // reverse order: the labels first, then the renderer, and the display whose device it uses
    // last.
    Engine::Runtime runtime;
    Engine::Renderer renderer(display->GetDevice());
    Engine::Scene& scene = runtime.CreateScene("bench");

    Engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
    // Half the view height in world units: 7.2 units over 720 pixels is 100 pixels per unit, which
    // makes the 12.8 x 7.2 sky fill the frame exactly.
    cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(3.6f);

    Engine::SceneObject& sky = scene.CreateObject("Sky");
    sky.GetTransform().SetLocalPosition({ 0.0f, 0.0f, 50.0f });
    auto& skySprite = sky.AddComponent<Engine::SpriteRenderer>();
    skySprite.SetSprite("shape:gradient?w=8&h=256&from=#1E2240&to=#343A6B");
    skySprite.SetSize({ 12.8f, 7.2f });
    skySprite.SetSortingOrder(-100);

    const char* kinds[3] = { "shape:diamond?w=120&h=60&fill=#A7D48A&to=#8FBF6A", "shape:ellipse?w=64&h=22&fill=#1E224066&soft=8",
                             "emoji:🌷?size=64" };
    for (int i = 0; i < 300; ++i) {
        const int kind = i % 3;
        // Three sprites, one of each kind, share a cell of a 10 x 10 grid. For example i = 299
        // gives kind 2 in cell 99, at x = 5.4, y = 2.4.
        const int cell = i / 3;
        Engine::SceneObject& object = scene.CreateObject("Sprite");
        const float x = static_cast<float>(cell % 10) * 1.2f - 5.4f;
        const float y = static_cast<float>(cell / 10) * 0.6f - 3.0f;
        object.GetTransform().SetLocalPosition({ x, y, y });
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(kinds[kind]);
        // Sorting by kind keeps tiles under shadows and shadows under emoji across the whole grid,
        // and groups sprites of the same texture together.
        sprite.SetSortingOrder(kind);
    }
    Labels labels(60);

    renderer.RenderFrame(); // makes the art and the text textures, uploads them
    for (auto _ : state) {
        renderer.Invalidate(); // a full draw each time, as if everything had moved
        renderer.RenderFrame();
    }
    // These counts describe the last frame only, which stands for the others because the scene
    // does not change between draws.
    state.counters["drawCalls"] = renderer.GetLastFrameStats().drawCalls;
    state.counters["items"] = renderer.GetLastFrameStats().items;
    Engine::SpriteFactory::Current().Clear();
}
BENCHMARK(BM_SoftwareFrame300Sprites60Labels)->Unit(benchmark::kMillisecond);

} // namespace
