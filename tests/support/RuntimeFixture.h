#pragma once

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Testing {

// A runtime on the virtual clock (60 frames a second) with one started scene, an in-memory store and
// a content folder of its own that a test can write files into.
class RuntimeFixture : public ::testing::Test {
protected:
    explicit RuntimeFixture(Engine::RuntimeOptions options = {});
    ~RuntimeFixture() override;

    Engine::Scene& GetScene() { return *scene; }
    Engine::PreferenceStore& GetStore() { return *store; }
    Engine::ContentLibrary& GetContent() { return *content; }
    Engine::Runtime& GetRuntime() { return *runtime; }

    void Step(int frames = 1) { runtime->StepFrames(frames); }
    void StepSeconds(double seconds) { runtime->StepSeconds(seconds); }

    // Writes a content file under the fixture's own content folder.
    void WriteContent(const std::string& path, const std::string& text);
    std::filesystem::path GetContentRoot() const { return contentRoot; }

    // Builds a fresh library over the content folder (after files were written).
    Engine::ContentLibrary& ReloadContent();

    Engine::LogCapture log;

private:
    std::filesystem::path contentRoot;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::ContentLibrary> content;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Scene* scene = nullptr;
};

// A fresh folder below the build's test folder, removed again at the end of the test.
std::filesystem::path MakeTempFolder(const std::string& hint);

} // namespace Testing
