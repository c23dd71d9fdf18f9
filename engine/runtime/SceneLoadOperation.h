#pragma once

#include <memory>
#include <string>

namespace Engine {

class ContentLibrary;
class Prefab;
class Scene;
class SceneBuilder;

// A scene loading in the background of the running game, one step at the end of each frame: the
// scene file is read, its roots are built a few per frame into a scene that is not started, and
// once everything is built the progress rests at 0.9 until activation is allowed. The next step
// then starts the new scene (replacing the others at the end of that frame, for a single-scene
// switch) and the operation is done, at progress 1.
class SceneLoadOperation {
public:
    SceneLoadOperation(ContentLibrary& library, std::string sceneName, bool replaceOthers, size_t rootsPerStep);
    ~SceneLoadOperation();
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    // 0..0.9 while loading, 0.9 while waiting for activation, 1 when done.
    float GetProgress() const { return progress; }
    bool IsDone() const { return isDone; }
    bool IsActivationAllowed() const { return isActivationAllowed; }
    void SetActivationAllowed(bool allowed) { isActivationAllowed = allowed; }
    const std::string& GetSceneName() const { return sceneName; }
    // The scene being built; null before the file was read.
    Scene* FindScene() const { return scene; }

private:
    friend class Runtime;
    // One step of work; returns whether the operation is finished. Throws LoadError for bad content.
    bool Step(class Runtime& runtime);

    ContentLibrary& library;
    std::string sceneName;
    bool replaceOthers;
    size_t rootsPerStep;
    std::shared_ptr<const Prefab> prefab;
    Scene* scene = nullptr;
    std::unique_ptr<SceneBuilder> builder;
    float progress = 0.0f;
    bool isActivationAllowed = false;
    bool isDone = false;
};

} // namespace Engine
