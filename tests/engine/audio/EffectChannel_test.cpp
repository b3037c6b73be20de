/*
 * Checks how clips load and how effect channels play them on the dummy driver. Clips come from the
 * fixture's folder through AudioClip::Load, go into a channel on a fresh game object, and the
 * outcome is read from the channel, the log, the device's voice count or SDL_mixer itself. Timing
 * is real, so tests that count running sounds use the twelve-second clip, while those that need an
 * end or a loop use the short one.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

#include <chrono>
#include <functional>
#include <thread>

using AudioTest::AudioFixture;
using AudioTest::WaitFor;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioDevice;
using Engine::Audio::EffectChannel;

// The pointers are compared, not the contents: a second load of the same path must hand back the
// very same clip.
TEST_F(AudioFixture, ClipsAreSharedByPathAndNamedByFile)
{
    auto first = AudioClip::Load("audio/Tone.wav");
    auto again = AudioClip::Load("audio/Tone.wav");
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first->Name(), "Tone");
    ASSERT_NE(first->Sound(), nullptr);
    EXPECT_NEAR(first->DurationSeconds(), 1.0, 0.01);
}

TEST_F(AudioFixture, MissingClipIsLoggedOnceAndPlaysNothing)
{
    // Capturing starts before the load, so the single line expected below covers loading, asking
    // for the sound and both ways of playing.
    Engine::Core::LogCapture log;
    auto clip = AudioClip::Load("audio/Nowhere.ogg");
    EXPECT_FALSE(clip->IsReadable());
    EXPECT_EQ(clip->Sound(), nullptr);
    auto& channel = _world.CreateGameObject("Wind").AddComponent<EffectChannel>();
    channel.SetClip(clip);
    channel.Play();
    channel.PlayOneShot(clip);
    EXPECT_FALSE(channel.IsPlaying());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("(audio) cannot read clip ")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("audio/Nowhere.ogg")) << log.Lines()[0];
}

TEST_F(AudioFixture, UndecodableClipIsLoggedAndPlaysNothing)
{
    AudioTest::WriteTone(_assets / "audio/unused.wav", 0.01, 100, 0.1);
    // The target must not exist yet, or copy_file fails; SetUp empties the folder beforehand.
    std::filesystem::copy_file(_assets / "audio/unused.wav", _assets / "audio/Broken.ogg");
    // Ten bytes keep the RIFF tag, the size and half of the word WAVE. The file can be opened, but
    // there is no audio in it to decode.
    std::filesystem::resize_file(_assets / "audio/Broken.ogg", 10);
    Engine::Core::LogCapture log;
    auto clip = AudioClip::Load("audio/Broken.ogg");
    EXPECT_EQ(clip->Sound(), nullptr);
    // Asked twice on purpose: the failure must be remembered, or the log would hold two lines.
    EXPECT_EQ(clip->Sound(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("(audio) cannot decode clip "));
    EXPECT_TRUE(log.Contains("audio/Broken.ogg"));
}

TEST_F(AudioFixture, PathsLeavingTheAssetsFolderAreRefused)
{
    // One path climbs out with dots, the other is absolute. Both are refused by an exception,
    // unlike a missing file, which is only logged.
    EXPECT_THROW(AudioClip::Load("../secret.wav"), std::invalid_argument);
    EXPECT_THROW(AudioClip::Load("/etc/passwd"), std::invalid_argument);
}

TEST_F(AudioFixture, LoopPlaysStopsPausesAndResumes)
{
    auto& channel = _world.CreateGameObject("Move").AddComponent<EffectChannel>();
    channel.SetClip(AudioClip::Load("audio/Short.wav"));
    channel.SetLoop(true);
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // twice the clip: it loops
    EXPECT_TRUE(channel.IsPlaying());
    channel.Pause();
    // A paused channel does not count as playing; IsPaused is what tells it from a stopped one.
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(channel.IsPaused());
    channel.UnPause();
    EXPECT_TRUE(channel.IsPlaying());
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioFixture, SingleSoundEndsByItself)
{
    auto& channel = _world.CreateGameObject("Brake").AddComponent<EffectChannel>();
    channel.SetClip(AudioClip::Load("audio/Short.wav"));
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    // Looping was not switched on, so the 0.15 s clip must run out well within the two seconds
    // WaitFor allows.
    EXPECT_TRUE(WaitFor([&] { return !channel.IsPlaying(); }));
}

TEST_F(AudioFixture, VolumeIsClampedAndSurvivesMute)
{
    auto& channel = _world.CreateGameObject("Wind").AddComponent<EffectChannel>();
    // Below zero becomes 0, above one becomes 1, and NaN becomes 0. NaN needs its own care, since
    // each ordered comparison with it is false and a plain clamp would let it through.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, kept] : cases) {
        channel.SetVolume(given);
        EXPECT_EQ(channel.Volume(), kept) << given;
    }
    channel.SetVolume(0.3f);
    channel.SetMute(true);
    // Muting must not overwrite the stored volume, otherwise unmuting would have nothing to return
    // to.
    EXPECT_EQ(channel.Volume(), 0.3f);
    channel.SetMute(false);
    EXPECT_EQ(channel.Volume(), 0.3f);
}

TEST_F(AudioFixture, OneShotsOverlapAndThePoolPausesTogether)
{
    auto& channel = _world.CreateGameObject("OneShot").AddComponent<EffectChannel>();
    channel.SetOneShotVoices(4);
    channel.SetClip(AudioClip::Load("audio/Long.wav"));
    channel.SetLoop(true);
    channel.Play();
    // Twelve seconds long, so no one-shot ends by itself while they are being counted.
    auto tone = AudioClip::Load("audio/Long.wav");
    for (int i = 0; i < 4; ++i) {
        channel.PlayOneShot(tone);
    }
    EXPECT_EQ(channel.OneShotsPlaying(), 4);
    channel.PlayOneShot(tone); // the oldest gives way
    EXPECT_EQ(channel.OneShotsPlaying(), 4);

    channel.Pause();
    // With -1 SDL_mixer returns the number of paused channels, so this checks the mixer and not
    // the channel's own bookkeeping.
    EXPECT_EQ(Mix_Paused(-1), 5); // the channel's own loop and its four one-shots
    channel.UnPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(channel.OneShotsPlaying(), 4);
}

TEST_F(AudioFixture, OneShotAskedForWhilePausedStillPlays)
{
    auto& channel = _world.CreateGameObject("OneShot").AddComponent<EffectChannel>();
    channel.SetOneShotVoices(2);
    // Paused with nothing playing: the pause must not carry over to a one-shot asked for
    // afterwards.
    channel.Pause();
    channel.PlayOneShot(AudioClip::Load("audio/Tone.wav"));
    EXPECT_EQ(channel.OneShotsPlaying(), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(AudioFixture, DestroyedChannelGivesItsVoicesBack)
{
    const int before = AudioDevice::VoicesInUse();
    auto& object = _world.CreateGameObject("OneShot");
    auto& channel = object.AddComponent<EffectChannel>();
    channel.SetOneShotVoices(6);
    channel.PlayOneShot(AudioClip::Load("audio/Tone.wav"));
    // Six one-shot voices and one for the channel itself, all held although only one sound is
    // playing.
    EXPECT_EQ(AudioDevice::VoicesInUse(), before + 7);
    _world.Destroy(object);
    // The count is compared only after a frame has run, so the destruction has been carried out by
    // then.
    _world.Frame(1.0 / 60);
    EXPECT_EQ(AudioDevice::VoicesInUse(), before);
}

TEST_F(AudioFixture, ChannelsPlayAgainAfterTheDeviceReopens)
{
    auto& channel = _world.CreateGameObject("Wind").AddComponent<EffectChannel>();
    channel.SetClip(AudioClip::Load("audio/Tone.wav"));
    channel.SetLoop(true);
    channel.Play();
    // Closing takes the voice away from under a looping channel. The channel must notice this,
    // stay quiet while there is no device, and get a working voice on the first Play after the
    // reopening.
    AudioDevice::Close();
    EXPECT_FALSE(channel.IsPlaying());
    channel.Play(); // silent, no crash
    EXPECT_FALSE(channel.IsPlaying());
    ASSERT_TRUE(AudioDevice::Open());
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
}
