#pragma once

#include "app/ScriptRunner.h"

namespace Engine {
class PreferenceStore;
class Renderer;
class Runtime;
} // namespace Engine

namespace Lanternbrook {

// The script host of a real run: input goes into Engine::Input, lookups go over the live scenes, and
// screenshots through the renderer (when there is one).
class GameScriptHost : public ScriptHost {
public:
    GameScriptHost(Engine::Runtime& runtime, Engine::PreferenceStore& store, Engine::Renderer* renderer)
        : runtime(runtime), store(store), renderer(renderer)
    {
    }

    void StepFrames(int count) override;
    double GetFrameTime() const override;
    void PointerDown(glm::vec2 position) override;
    void PointerMove(glm::vec2 position) override;
    void PointerUp(glm::vec2 position) override;
    bool PressKey(const std::string& keyName) override;
    void Wheel(float notches) override;
    std::optional<glm::vec2> FindObjectPoint(const std::string& name) override;
    std::optional<glm::vec2> FindTextPoint(const std::string& text) override;
    bool SaveScreenshot(const std::string& path) override;
    bool DumpState(const std::string& path) override;
    std::optional<std::string> ReadStoreValue(const std::string& key) override;
    std::string GetActiveModeId() override;
    bool EnterQuestMode(const std::string& questId) override;
    void Quit() override;
    bool IsQuitRequested() const override;

private:
    Engine::Runtime& runtime;
    Engine::PreferenceStore& store;
    Engine::Renderer* renderer;
};

} // namespace Lanternbrook
