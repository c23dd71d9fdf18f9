/*
 * Keeps the listener's volume and the background music in step with two switches of the settings.
 * At the start it finds its partners, subscribes to setting changes and applies both outputs once.
 * A change brings only the key, so the apply methods read the current switches again and can be
 * called at any time.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/MusicSource.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/settings/SettingsManager.h"

namespace Modules::Framework::Audio {

using Settings::SettingsManager;

void AudioManager::OnStart()
{
    settingsManager = GetScene().FindFirst<SettingsManager>();
    audioListener = GetScene().FindFirst<Engine::AudioListener>();
    // Without a settings manager there is no subscription, and both apply calls below return
    // without touching anything.
    if (SettingsManager* settings = settingsManager.Get())
        settingsSubscription =
            settings->onChange.Subscribe([this](const std::string& settingsKey) { OnSettingsChange(settingsKey); });
    ApplyVolume();
    ApplyMusic();
}

// The callback holds this object's address, so the subscription must not outlive it.
void AudioManager::OnDestroy() { settingsSubscription.Reset(); }

void AudioManager::OnSettingsChange(const std::string& settingsKey)
{
    // The sound switch governs the music too, so both are applied; the music switch leaves the
    // volume alone.
    if (settingsKey == SettingsManager::KeySound) {
        ApplyVolume();
        ApplyMusic();
    } else if (settingsKey == SettingsManager::KeyMusic) {
        ApplyMusic();
    }
}

void AudioManager::ApplyVolume()
{
    const SettingsManager* settings = settingsManager.Get();
    if (!audioListener || !settings)
        return;
    // The volume is set through a static call, so the listener reference serves only as proof that
    // one was found.
    Engine::AudioListener::SetVolume(settings->IsSettingEnabled(SettingsManager::KeySound) ? 1.0f : 0.0f);
}

void AudioManager::ApplyMusic()
{
    const SettingsManager* settings = settingsManager.Get();
    Engine::MusicSource* music = audioBackgroundMusic.Get();
    if (!music || !settings)
        return;
    const bool shouldPlay =
        settings->IsSettingEnabled(SettingsManager::KeyMusic) && settings->IsSettingEnabled(SettingsManager::KeySound);
    // Music that already plays goes on rather than starting over at every settings change.
    if (shouldPlay && !music->IsPlaying())
        music->Play();
    else if (!shouldPlay)
        music->Stop();
}

void AudioManager::Reflect(Engine::TypeBuilder<AudioManager>& type)
{
    type.Field("audioBackgroundMusic", &AudioManager::audioBackgroundMusic);
}

} // namespace Modules::Framework::Audio
