/*
 * Checks how AudioManager turns the stored integers settings_sound and settings_music into a
 * listener volume and a playing or stopped music source. A test fills the store first and then
 * calls Build, which assembles a small scene and steps it once. After that it reads the volume,
 * which belongs to the listener class as a whole, and the state of the music component. Later
 * changes go through SettingsManager and are expected to act at once, without another step.
 */
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSynth.h"
#include "framework/audio/AudioManager.h"
#include "framework/settings/SettingsManager.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::Audio::AudioManager;
using Modules::Framework::Settings::SettingsManager;

class AudioManagerTest : public Testing::RuntimeFixture {
protected:
    // The game initialises audio before its first scene; so does the test, silently.
    AudioManagerTest() { Engine::Audio::Initialize(Engine::AudioOptions{ false }); }
    ~AudioManagerTest() override { Engine::Audio::Shutdown(); }

    // The store must be filled before this call, because the step at its end is where the manager
    // takes over the stored switches. A value written straight to the store afterwards has no
    // effect by itself.
    void Build(bool withListener = true, bool withMusic = true)
    {
        settings = &GetScene().CreateObject("settings").AddComponent<SettingsManager>();
        if (withListener)
            GetScene().CreateObject("camera").AddComponent<Engine::AudioListener>();
        Engine::SceneObject& audio = GetScene().CreateObject("audio");
        if (withMusic) {
            music = &audio.AddComponent<Engine::MusicSource>();
            music->clip = std::string(Engine::SoundSynth::MusicClip);
        }
        manager = &audio.AddComponent<AudioManager>();
        // Set before the step so that the manager's first frame already has its source; it stays
        // null when no music was built.
        manager->audioBackgroundMusic = music;
        Step();
    }

    bool IsMusicPlaying() const { return music && music->IsPlaying(); }

    SettingsManager* settings = nullptr;
    Engine::MusicSource* music = nullptr;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, SoundOffSilencesEverythingAndStopsTheMusicFromTheStart)
{
    GetStore().SetInt("settings_sound", 0);
    GetStore().SetInt("settings_music", 1);
    Build();
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0.0f);
    EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(AudioManagerTest, TheSwitchesDecideVolumeAndMusicAtStart)
{
    struct Case {
        int sound;
        int music;
        float volume;
        bool playing;
    };
    // The last row shows that values other than 1 also count as on: 2 and 5 give volume 1 and
    // playing music, just like 1 and 1.
    const Case cases[] = { { 1, 1, 1.0f, true }, { 1, 0, 1.0f, false }, { 0, 0, 0.0f, false }, { 2, 5, 1.0f, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + "/" + std::to_string(c.music));
        GetStore().SetInt("settings_sound", c.sound);
        GetStore().SetInt("settings_music", c.music);
        Build();
        EXPECT_EQ(Engine::AudioListener::GetVolume(), c.volume);
        EXPECT_EQ(IsMusicPlaying(), c.playing);
        // The manager sits on the same object as the music, so this removes both. The next round
        // then builds a fresh manager that reads the new values.
        GetScene().Destroy(music->GetSceneObject());
        GetScene().Destroy(settings->GetSceneObject());
        Step();
    }
}

TEST_F(AudioManagerTest, TurningSoundBackOnRestoresTheVolumeAndTheMusic)
{
    GetStore().SetInt("settings_sound", 1);
    GetStore().SetInt("settings_music", 1);
    Build();
    settings->SetSettingEnabled("settings_sound", false);
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0.0f);
    EXPECT_FALSE(IsMusicPlaying());
    settings->SetSettingEnabled("settings_sound", true);
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 1.0f);
    EXPECT_TRUE(IsMusicPlaying());

    settings->SetSettingEnabled("settings_music", false);
    EXPECT_FALSE(IsMusicPlaying());
    // Sound is on already, so this only repeats the value; it must not start the music as a side
    // effect.
    settings->SetSettingEnabled("settings_sound", true);
    EXPECT_FALSE(IsMusicPlaying()); // music stays off while its own switch is off
    settings->SetSettingEnabled("settings_music", true);
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(AudioManagerTest, OtherKeysChangeNothing)
{
    GetStore().SetInt("settings_sound", 1);
    GetStore().SetInt("settings_music", 1);
    Build();
    GetStore().SetInt("settings_sound", 0); // written behind the manager's back
    // A change to an unrelated key. If the manager reread its switches here, it would find the
    // stored 0 and mute everything.
    settings->SetValue("settings_language", "de");
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 1.0f);
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(AudioManagerTest, WithoutAListenerOrMusicTheirStepsDoNothing)
{
    GetStore().SetInt("settings_sound", 0);
    GetStore().SetInt("settings_music", 1);
    Build(false, false);
    // Sound is stored as off, yet the volume stays at 1, because without a listener the manager
    // leaves it alone.
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 1.0f);
    settings->SetSettingEnabled("settings_sound", true);
    EXPECT_FALSE(Engine::Audio::IsAnyMusicPlaying());
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
