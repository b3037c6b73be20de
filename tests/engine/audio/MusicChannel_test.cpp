/*
 * Checks when a music channel reports its track as finished, and how channels share the one music
 * stream. A track counts as finished only when it ran out by itself: pausing, stopping, looping,
 * being displaced, a clip that cannot play and a missing device must all leave TrackFinished
 * false. The last two tests close the device that the fixture opened.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using AudioTest::AudioFixture;
using AudioTest::WaitFor;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioDevice;
using Engine::Audio::MusicChannel;

TEST_F(AudioFixture, TrackFinishesOnceItRanOut)
{
    auto& music = _world.CreateGameObject("Music").AddComponent<MusicChannel>();
    music.SetClip(AudioClip::Load("audio/Short.wav"));
    EXPECT_FALSE(music.TrackFinished()); // nothing started yet
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.TrackFinished());
    // Polled, because the end comes from the mixer in real time and not from a call made here.
    EXPECT_TRUE(WaitFor([&] { return music.TrackFinished(); }));
    EXPECT_FALSE(music.IsPlaying());
    music.Play(); // a new start clears it
    EXPECT_FALSE(music.TrackFinished());
}

TEST_F(AudioFixture, PausedTrackHasNotFinished)
{
    auto& music = _world.CreateGameObject("Music").AddComponent<MusicChannel>();
    music.SetClip(AudioClip::Load("audio/Short.wav"));
    music.Play();
    music.Pause();
    // If the pause did not hold the position, the clip would have run out by now. What is left of
    // it must still play after UnPause and then finish normally.
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // well past the clip's 0.15 s
    EXPECT_FALSE(music.TrackFinished());
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return music.TrackFinished(); }));
}

TEST_F(AudioFixture, StoppedOrLoopingTrackNeverFinishes)
{
    auto& music = _world.CreateGameObject("Music").AddComponent<MusicChannel>();
    music.SetClip(AudioClip::Load("audio/Short.wav"));
    music.SetLoop(true);
    music.Play();
    // More than two passes of the 0.15 s clip, so reaching the end and starting over must not
    // count as finishing.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.TrackFinished());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // Ended by the caller, not by running out.
    EXPECT_FALSE(music.TrackFinished());
}

TEST_F(AudioFixture, TrackThatCannotPlayNeverFinishes)
{
    auto& music = _world.CreateGameObject("Music").AddComponent<MusicChannel>();
    music.SetClip(AudioClip::Load("audio/Missing.ogg"));
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    // Gives a wrongly reported finish time to show up, as the mixer runs beside the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(music.TrackFinished());
    // No clip at all must behave like an unreadable one.
    music.SetClip(nullptr);
    music.Play();
    EXPECT_FALSE(music.TrackFinished());
}

TEST_F(AudioFixture, SecondMusicChannelTakesTheStreamOver)
{
    auto& career = _world.CreateGameObject("Career").AddComponent<MusicChannel>();
    auto& ride = _world.CreateGameObject("Ride").AddComponent<MusicChannel>();
    // The long clip is the one displaced, so its silence below cannot come from reaching its end.
    career.SetClip(AudioClip::Load("audio/Long.wav"));
    ride.SetClip(AudioClip::Load("audio/Tone.wav"));
    career.Play();
    ride.Play();
    EXPECT_FALSE(career.IsPlaying());
    // Losing the stream to another channel is not the same as running out.
    EXPECT_FALSE(career.TrackFinished());
    EXPECT_TRUE(ride.IsPlaying());
    career.Stop(); // does not stop the other channel's track
    EXPECT_TRUE(ride.IsPlaying());
}

TEST_F(AudioFixture, WithoutDeviceMusicIsSilentAndNeverFinishes)
{
    AudioDevice::Close();
    auto& music = _world.CreateGameObject("Music").AddComponent<MusicChannel>();
    music.SetClip(AudioClip::Load("audio/Short.wav"));
    music.SetVolume(0.4f);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.TrackFinished());
    // The volume is kept by the channel, even with no device to apply it to.
    EXPECT_EQ(music.Volume(), 0.4f);
}

TEST_F(AudioFixture, NoDeviceIsOneLogLineNotAnError)
{
    AudioDevice::Close();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because a later setenv may invalidate the pointer getenv returned.
    const std::string kept = old != nullptr ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Started after Close, so only the failed open and the calls after it are counted.
    Engine::Core::LogCapture log;
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::AcquireVoice(), -1);
    // Put back before the ASSERT below, which leaves the test at once on failure and would skip
    // it.
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("(audio) no audio device, the game runs silent"), std::string::npos);
}
