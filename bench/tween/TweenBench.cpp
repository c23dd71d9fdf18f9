// What the tween engine costs a frame: a busy screen (board pieces bouncing, popups sliding, labels
// fading) runs up to a thousand tweens at once, and the frame budget for all of them is 60 µs.

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr double FrameTime = 1.0 / 60.0;

// 1,000 objects in a scene, each with a tween that never ends, so every frame advances all of them.
class BusyScene {
public:
    explicit BusyScene(int count)
    {
        Engine::Scene& scene = runtime.CreateScene("bench");
        manager = &Engine::TweenManager::Install(runtime);
        Engine::SceneObject& board = scene.CreateObject("Board");
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& piece = scene.CreateObject("Piece", &board);
            piece.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(i % 40), static_cast<float>(i / 40), 0));
            pieces.push_back(&piece);
        }
    }

    void Advance() { manager->Advance(FrameTime, ++frame); }

    Engine::Runtime runtime;
    Engine::TweenManager* manager = nullptr;
    std::vector<Engine::SceneObject*> pieces;
    int64_t frame = 1;
};

void BM_AdvanceThousandMoveTweens(benchmark::State& state)
{
    BusyScene scene(1000);
    for (size_t i = 0; i < scene.pieces.size(); ++i)
        Engine::Tweens::LocalMoveY(*scene.pieces[i], 5.0f, 0.5 + 0.001 * static_cast<double>(i % 100))
            .SetEasing(Engine::Easing::OutBounce)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    scene.Advance(); // the tweens join the walk
    for (auto _ : state)
        scene.Advance();
    state.counters["tweens"] = static_cast<double>(scene.manager->GetActiveCount());
}
BENCHMARK(BM_AdvanceThousandMoveTweens)->Unit(benchmark::kMicrosecond);

// The same count as a mix of what screens use: moves, scales, punches and sequences of two steps.
void BM_AdvanceThousandMixedTweens(benchmark::State& state)
{
    BusyScene scene(1000);
    for (size_t i = 0; i < scene.pieces.size(); ++i) {
        Engine::SceneObject& piece = *scene.pieces[i];
        switch (i % 4) {
        case 0: Engine::Tweens::LocalMove(piece, glm::vec3(3, 4, 0), 0.8).SetLoops(-1, Engine::LoopType::Yoyo); break;
        case 1: Engine::Tweens::Scale(piece, 1.5f, 0.4).SetLoops(-1, Engine::LoopType::Yoyo); break;
        case 2: Engine::Tweens::PunchScale(piece, glm::vec3(0.2f), 0.6).SetLoops(-1); break;
        default: {
            Engine::Sequence& sequence = Engine::Tweens::CreateSequence();
            sequence.Append(Engine::Tweens::LocalMoveX(piece, 2.0f, 0.3)).Append(Engine::Tweens::LocalMoveX(piece, 0.0f, 0.3));
            sequence.SetLoops(-1);
            break;
        }
        }
    }
    scene.Advance();
    for (auto _ : state)
        scene.Advance();
    state.counters["tweens"] = static_cast<double>(scene.manager->GetActiveCount());
}
BENCHMARK(BM_AdvanceThousandMixedTweens)->Unit(benchmark::kMicrosecond);

} // namespace
