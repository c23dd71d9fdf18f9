#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::UI::Widgets::ProgressBar {
class ProgressBar;
}

namespace Modules::Framework::UI::Screens::Loading {

// The first scene's only job: load the game scene in the background and show how far it got, as a
// bar and a percentage. The load rests at 0.9 until this screen allows the new scene to become
// active, which it does as soon as it sees 0.9; the game scene then replaces the loading scene.
class LoadingScreen : public Engine::Component {
public:
    Engine::Ref<Widgets::ProgressBar::ProgressBar> progressBar;
    Engine::Ref<Engine::Label> text;
    float progress = 0.0f;
    std::string sceneName;

    // The bar shows the progress and the label the percentage ("0%", "46%", "90%"); nothing changes
    // while the bar is missing.
    void Refresh();
    // The progress as the label writes it: times 100, rounded to a whole number, with "%".
    static std::string FormatPercent(float value);

    static void Reflect(Engine::TypeBuilder<LoadingScreen>& type);

    // What the screen needs of a load in progress. The game's loads come from the runtime; tests
    // hand in their own.
    struct Load {
        std::function<float()> progress;
        std::function<bool()> isDone;
        std::function<void()> allowActivation;
    };
    using LoadStarter = std::function<Load(const std::string& sceneName)>;
    // Replaces how loads start (null: the runtime's background scene loading).
    void SetLoadStarter(LoadStarter starter) { loadStarter = std::move(starter); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Routine LoadSequence(std::string name);
    Load StartLoad(const std::string& name);

    LoadStarter loadStarter;
};

} // namespace Modules::Framework::UI::Screens::Loading
