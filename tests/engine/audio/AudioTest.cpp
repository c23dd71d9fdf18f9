/*
 * Checks music, one-shot sounds, volumes and pausing on three back ends: the silent driver, a
 * driver that writes down its calls, and the real mixer on SDL's dummy device. Audio is one shared
 * state behind static functions, so each fixture shuts it down when a test ends, and a new
 * Initialize replaces the driver in use. Game code reaches it through the music source and the
 * listener, while the tests look either at Audio's own answers or at the journal of the recording
 * driver.
 */
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDriver.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Audio;
using Engine::AudioListener;
using Engine::MusicSource;

// Records what reaches the sound back end.
struct DriverJournal {
    // Kept apart from the driver because Audio takes ownership of the driver; the test can still
    // read the journal. An entry here and the one at the same index in soundVolumes belong to the
    // same sound.
    std::vector<std::string> sounds;
    std::vector<float> soundVolumes;
    // -1 lies outside the clamped range of 0 to 1, so a volume that was not set cannot be mistaken
    // for a muted one.
    float soundMaster = -1.0f;
    std::string music;
    float musicVolume = -1.0f;
    bool isMusicPlaying = false;
    bool isMusicLooping = false;
    bool isPaused = false;
};

class RecordingDriver : public Engine::AudioDriver {
public:
    // Keeps only a reference, so the journal has to live longer than the driver.
    explicit RecordingDriver(DriverJournal& journal) : journal(journal) {}
    const char* GetName() const override { return "recording"; }
    bool IsSilent() const override { return false; }
    // Loading accepts any name and ignores the samples, so what a test sees depends on Audio's own
    // checks and not on the driver.
    bool LoadSound(const std::string&, const Engine::PcmBuffer&) override { return true; }
    bool LoadMusic(const std::string&, const Engine::PcmBuffer&) override { return true; }
    bool PlaySound(const std::string& name, float volume) override
    {
        journal.sounds.push_back(name);
        journal.soundVolumes.push_back(volume);
        return true;
    }
    bool PlayMusic(const std::string& name, bool loop, float volume) override
    {
        journal.music = name;
        journal.isMusicLooping = loop;
        journal.musicVolume = volume;
        journal.isMusicPlaying = true;
        return true;
    }
    // Clears only the flag; the name and volume of the last music stay readable.
    void StopMusic() override { journal.isMusicPlaying = false; }
    void SetMusicVolume(float volume) override { journal.musicVolume = volume; }
    bool IsMusicPlaying() const override { return journal.isMusicPlaying; }
    void SetSoundMasterVolume(float volume) override { journal.soundMaster = volume; }
    void SetPaused(bool isPaused) override { journal.isPaused = isPaused; }

private:
    DriverJournal& journal;
};

class AudioTest : public Testing::RuntimeFixture {
protected:
    AudioTest() { Audio::Initialize(Engine::AudioOptions{ .useDevice = false }); }
    ~AudioTest() override { Audio::Shutdown(); }

    // Replaces the silent driver from the constructor, so call it before the actions that should
    // be recorded.
    void UseRecordingDriver() { Audio::Initialize(std::make_unique<RecordingDriver>(journal)); }

    // Outlives the driver, which the destructor shuts down first.
    DriverJournal journal;

    // The source is not started, and its object is called "music", the name that shows up in
    // warnings. Two calls give two objects of the same name.
    MusicSource& AddMusic(bool loop = true)
    {
        auto& source = GetScene().CreateObject("music").AddComponent<MusicSource>();
        source.clip = std::string(Engine::SoundSynth::MusicClip);
        source.loop = loop;
        return source;
    }
};

TEST_F(AudioTest, WithoutADeviceTheSilentDriverStillKeepsTheMusicState)
{
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_STREQ(Audio::GetDriverName(), "silent");
    MusicSource& music = AddMusic();
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Audio::GetMusicClip(), "theme");
    // The clip lasts about 16 s, so this covers more than two rounds.
    StepSeconds(40.0); // looped music plays on past its clip's length
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(Audio::IsAnyMusicPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, MusicWithoutLoopEndsAfterItsLengthOfGameTimeNotCountingPauses)
{
    MusicSource& music = AddMusic(false);
    Step();
    music.Play();
    // Game time counted: 10 s, nothing for the 30 s of pause, then 5.9 s makes 15.9 s and still
    // plays; 0.2 s more makes 16.1 s and has ended. A paused source goes on reporting that it
    // plays.
    StepSeconds(10.0);
    Audio::SetPaused(true);
    StepSeconds(30.0);
    EXPECT_TRUE(music.IsPlaying());
    Audio::SetPaused(false);
    StepSeconds(5.9);
    EXPECT_TRUE(music.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(music.IsPlaying());
}

// There is one music stream for all sources. Playing takes it over from the source that had it,
// without a call to Stop.
TEST_F(AudioTest, TheLastSourceToPlayOwnsTheStream)
{
    MusicSource& first = AddMusic();
    MusicSource& second = AddMusic();
    first.Play();
    second.Play();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    first.Stop(); // not the owner: changes nothing
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingTheSourceStopsItsMusic)
{
    MusicSource& music = AddMusic();
    music.Play();
    music.GetSceneObject().SetActive(false);
    EXPECT_FALSE(Audio::IsAnyMusicPlaying());

    music.GetSceneObject().SetActive(true);
    // Played anew because switching the object off stopped the music. Destroying is checked only
    // after a step, whereas switching off works at once.
    music.Play();
    GetScene().Destroy(music.GetSceneObject());
    Step();
    EXPECT_FALSE(Audio::IsAnyMusicPlaying());
}

TEST_F(AudioTest, AnInactiveSourceCannotPlay)
{
    MusicSource& music = AddMusic();
    // Only the component is disabled while its object stays active; that is enough to refuse Play.
    music.SetEnabled(false);
    music.Play();
    EXPECT_FALSE(Audio::IsAnyMusicPlaying());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cannot play music of an inactive music source: music"));
}

TEST_F(AudioTest, PlayOnStartBeginsInTheFirstFrame)
{
    MusicSource& music = AddMusic();
    // Set after the component was added and still in time, because the start runs in the first
    // frame stepped.
    music.playOnStart = true;
    EXPECT_FALSE(music.IsPlaying());
    Step();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, UnknownClipsWarnAndPlayNothing)
{
    EXPECT_FALSE(Audio::PlayOneShot("kazoo"));
    MusicSource& music = AddMusic();
    music.clip = "opera";
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    // Compares the whole list of warnings, so one warning for each clip and no others. The failed
    // one-shot is not counted either.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{ "Missing audio clip: kazoo", "Missing audio clip: opera" }));
    EXPECT_EQ(Audio::GetOneShotCount(), 0);
}

TEST_F(AudioTest, OneShotsAreCountedWhateverTheDriver)
{
    // The numbers below follow the synthesizer's list: six sounds, "quest" the last. Adding or
    // reordering sounds changes them.
    for (std::string_view name : Engine::SoundSynth::GetSoundNames())
        EXPECT_TRUE(Audio::PlayOneShot(name, 0.5f)) << name;
    EXPECT_EQ(Audio::GetOneShotCount(), 6);
    EXPECT_EQ(Audio::GetLastOneShotName(), "quest");
}

TEST_F(AudioTest, VolumesAreClampedAndMultipliedByTheMaster)
{
    UseRecordingDriver();
    // A new driver is told the master volume at once, before anything plays.
    EXPECT_FLOAT_EQ(journal.soundMaster, 1.0f);

    MusicSource& music = AddMusic();
    music.volume = 0.8f;
    music.Play();
    EXPECT_EQ(journal.music, "theme");
    EXPECT_TRUE(journal.isMusicLooping);
    EXPECT_FLOAT_EQ(journal.musicVolume, 0.8f);

    // The music goes out as its own volume times the master: 0.8 * 0.5 = 0.4.
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(journal.musicVolume, 0.4f); // at once, while it plays
    EXPECT_FLOAT_EQ(journal.soundMaster, 0.5f);

    // SetVolume clamps 2 to 1, stores it in the field and passes 1 * 0.5 = 0.5 on to the music
    // that is playing.
    music.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    EXPECT_FLOAT_EQ(journal.musicVolume, 0.5f);

    struct Case {
        float requested;
        float expected;
    };
    // NaN needs its own case: it compares false with everything, so a clamp made of plain
    // comparisons could let it through. It has to come out as 0.
    const Case cases[] = {
        { 1.5f, 1.0f },
        { -0.5f, 0.0f },
        { 0.25f, 0.25f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    };
    for (const Case& test : cases) {
        AudioListener::SetVolume(test.requested);
        EXPECT_FLOAT_EQ(AudioListener::GetVolume(), test.expected) << test.requested;
        EXPECT_FLOAT_EQ(journal.soundMaster, test.expected) << test.requested;
        // The source's own volume is 1 since the clamp above, so the music follows the master
        // exactly.
        EXPECT_FLOAT_EQ(journal.musicVolume, test.expected * 1.0f) << test.requested;
    }

    // A sound's own volume goes to the driver; the master scales it there.
    AudioListener::SetVolume(0.0f);
    // With the master at 0 the driver still gets 0.7 and the clamped 1. Had Audio multiplied here
    // as well, both would be 0.
    Audio::PlayOneShot("tap", 0.7f);
    Audio::PlayOneShot("merge", 3.0f);
    EXPECT_EQ(journal.sounds, (std::vector<std::string>{ "tap", "merge" }));
    EXPECT_THAT(journal.soundVolumes, testing::ElementsAre(0.7f, 1.0f));
    EXPECT_TRUE(music.IsPlaying()); // a master volume of 0 mutes; it does not stop the music
}

TEST_F(AudioTest, TheListenerPausesSoundWithTheApp)
{
    UseRecordingDriver();
    GetScene().CreateObject("ear").AddComponent<AudioListener>();
    GetRuntime().SetAppPaused(true);
    EXPECT_TRUE(journal.isPaused);
    EXPECT_TRUE(Audio::IsPaused());
    // While paused a one-shot is counted but does not reach the driver.
    Audio::PlayOneShot("tap");
    EXPECT_TRUE(journal.sounds.empty());
    EXPECT_EQ(Audio::GetOneShotCount(), 1);
    GetRuntime().SetAppPaused(false);
    EXPECT_FALSE(journal.isPaused);
}

TEST_F(AudioTest, ShutdownRestoresTheMasterVolume)
{
    // The master volume is static and would outlive the test; without the reset a muted game would
    // leave the next start silent.
    AudioListener::SetVolume(0.0f);
    Audio::Shutdown();
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 1.0f);
    EXPECT_FALSE(Audio::IsInitialized());
}

TEST_F(AudioTest, MusicSourceLoadsFromContent)
{
    WriteContent("prefabs/music.prefab.json", R"({"root": {"name": "Music", "components": [
        {"type": "AudioListener"},
        {"type": "MusicSource", "clip": "theme", "loop": false, "volume": 0.3, "playOnStart": true}]}})");
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/music.prefab.json");
    Engine::SceneObject& object = GetScene().Instantiate(*prefab);
    // The component gets its fields from the JSON, and playOnStart works for a loaded source as
    // for one built in code.
    auto* music = object.FindComponent<MusicSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_NE(object.FindComponent<AudioListener>(), nullptr);
    EXPECT_EQ(music->clip, "theme");
    EXPECT_FALSE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    Step();
    EXPECT_TRUE(music->IsPlaying());
}

// The real back end, on SDL's dummy audio driver (what headless runs use).
class MixerAudioTest : public Testing::RuntimeFixture {
protected:
    // There is no Initialize in a constructor here, because each test has to choose SDL's driver
    // through the environment first.
    ~MixerAudioTest() override { Audio::Shutdown(); }
};

TEST_F(MixerAudioTest, DummyDeviceOpensAndPlays)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Initialize();
    // Restored right after opening and before the first ASSERT, which would leave the test on
    // failure and keep the changed variable for later tests. A variable that was not set is
    // removed again, not left empty.
    if (previous)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");

    ASSERT_FALSE(Audio::IsSilent());
    EXPECT_STREQ(Audio::GetDriverName(), "sdl_mixer");
    auto& music = GetScene().CreateObject("music").AddComponent<MusicSource>();
    music.clip = "theme";
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Audio::PlayOneShot("levelup"));
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(MixerAudioTest, NoDeviceFallsBackToSilence)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::Initialize();
    if (previous)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");

    // A missing device is a normal case: the silent driver takes over with one info message and no
    // warning, and one-shots still report success.
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Audio: no sound"), 1);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(Audio::PlayOneShot("tap"));
}

} // namespace
