#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class AudioListener;
class MusicSource;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Settings {
class SettingsManager;
}

namespace Modules::Framework::Audio {

// Applies the sound and music switches of the settings: the listener's master volume is 1 while
// "settings_sound" is on and 0 while it is off; the background music plays only while both
// "settings_sound" and "settings_music" are on. Applied on the first frame and again whenever one of
// the two settings changes.
class AudioManager : public Engine::Component {
public:
    Engine::Ref<Settings::SettingsManager> settingsManager;
    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Engine::MusicSource> audioBackgroundMusic;

    void ApplyVolume();
    void ApplyMusic();

    static void Reflect(Engine::TypeBuilder<AudioManager>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSettingsChange(const std::string& settingsKey);

    Engine::Subscription settingsSubscription;
};

} // namespace Modules::Framework::Audio
