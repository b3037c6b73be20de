// Opening the output on a worker thread: whatever asks next waits for it, and
// a machine without sound still ends up closed and silent.
#include "AudioTestSupport.h"

#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Engine::Audio::AudioDevice;

class BackgroundOpen : public AudioTest::AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        _driver = driver != nullptr ? driver : "";
        AudioDevice::Close();
    }
    void TearDown() override
    {
        setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
        AudioFixture::TearDown();
    }
    std::string _driver;
};

TEST_F(BackgroundOpen, TheNextCallWaitsForTheOpenAndFindsItDone)
{
    const std::uint64_t before = AudioDevice::Generation();
    AudioDevice::OpenInBackground();
    // No waiting first: handing out a voice must see the finished open.
    const int voice = AudioDevice::AcquireVoice();
    EXPECT_GE(voice, 0);
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::Generation(), before + 1);
    EXPECT_EQ(AudioDevice::DriverName(), "dummy");
    AudioDevice::ReleaseVoice(voice, AudioDevice::Generation());
    // Asking again while open changes nothing.
    AudioDevice::OpenInBackground();
    EXPECT_TRUE(AudioDevice::WaitForOpen());
    EXPECT_EQ(AudioDevice::Generation(), before + 1);
}

TEST_F(BackgroundOpen, NoDeviceEndsClosedAndALaterOpenStillWorks)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice::OpenInBackground();
    EXPECT_FALSE(AudioDevice::WaitForOpen());
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::AcquireVoice(), -1);
    setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
    EXPECT_TRUE(AudioDevice::Open());
}

TEST_F(BackgroundOpen, ClosingWhileOpeningWaitsThenCloses)
{
    AudioDevice::OpenInBackground();
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
}

} // namespace
