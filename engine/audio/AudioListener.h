#pragma once

#include "engine/scene/Component.h"

namespace Engine {

template <class T>
class TypeBuilder;

// The scene's ear. Its volume is the master volume of all sound and music, shared by every listener
// (the settings' sound switch sets it to 0 or 1). The listener also pauses sound while the app is
// paused.
class AudioListener : public Component {
public:
    static float GetVolume();
    static void SetVolume(float volume);

    static void Reflect(TypeBuilder<AudioListener>& type);

protected:
    void OnAppPause(bool isPaused) override;
};

} // namespace Engine
