// Listens to what the mixer really outputs: SDL's "disk" driver writes the
// mixed stream to a raw file (16-bit stereo at the device rate) at real-time
// pace, which the test reads back in 20 ms windows.
#include "AudioTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

using AudioTest::AudioFixture;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioDevice;
using Engine::Audio::EffectChannel;
using Engine::Audio::MusicChannel;

namespace {

/// RMS of each 20 ms window, relative to full scale.
std::vector<double> WindowLevels(const std::string& file, int rate)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A frame is four bytes, one 16-bit sample for each of two channels; leftover bytes of an
    // incomplete frame are dropped.
    const std::size_t frames = bytes.size() / 4;
    // A fiftieth of a second: 882 frames at 44100 Hz. A shorter rest at the end of the file gives
    // no window.
    const std::size_t window = static_cast<std::size_t>(rate / 50);
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= frames; start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            std::int16_t left = 0;
            std::memcpy(&left, bytes.data() + i * 4, 2);
            // Only the left sample is measured, which is enough because WriteTone puts the same
            // value in both channels. Dividing by 32768 makes full scale 1.
            sum += (left / 32768.0) * (left / 32768.0);
        }
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return levels;
}

/// Index of the first run of at least `count` windows from `from` on that
/// all satisfy the test; -1 when there is none.
template <class Test>
long FindRun(const std::vector<double>& levels, long from, int count, Test test)
{
    int run = 0;
    for (long i = std::max(0L, from); i < static_cast<long>(levels.size()); ++i) {
        // One window that fails the test starts the count again. With a count of 10, a run that
        // reaches ten at index 14 returns 5, its first window.
        run = test(levels[static_cast<std::size_t>(i)]) ? run + 1 : 0;
        if (run == count) {
            return i - count + 1;
        }
    }
    return -1;
}

// Runs the fixture with SDL writing to a file instead of the dummy driver. The levels can be read
// only once per test, as reading them closes the device.
class DiskOutput : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        // The base class has already opened the device with the driver set outside, so it is
        // closed here and opened again once both variables are set.
        AudioDevice::Close();
        _file = (_assets / "mix.raw").string();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        _driver = driver != nullptr ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        ASSERT_TRUE(AudioDevice::Open());
        ASSERT_EQ(AudioDevice::DriverName(), "disk");
    }
    void TearDown() override
    {
        // The base class closes the device first, while the disk settings still stand; only then
        // is the environment put back for later tests.
        AudioFixture::TearDown();
        setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    /// Closes the device (flushing the file) and reads it back.
    std::vector<double> Levels()
    {
        // The window length depends on the rate, so it is asked for while the device is still
        // open.
        const int rate = AudioDevice::Format().Frequency;
        AudioDevice::Close();
        return WindowLevels(_file, rate);
    }
    static void Hold(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    std::string _file;
    std::string _driver;
};

} // namespace

// The tone is a 440 Hz sine of amplitude 0.5: RMS 0.354 at full volume.
constexpr double c_fullRms = 0.5 / 1.41421356;

// Four phases of 400 ms, about 20 windows each: full level, paused, a quarter level, muted. Each
// check asks for only ten windows in a row, which leaves room for start-up delay and for windows
// that straddle a change.
TEST_F(DiskOutput, EffectPlaysPausesSilentlyAndFollowsItsVolume)
{
    auto& channel = _world.CreateGameObject("Wind").AddComponent<EffectChannel>();
    channel.SetClip(AudioClip::Load("audio/Tone.wav"));
    channel.SetLoop(true);
    channel.Play();
    Hold(400);
    channel.Pause();
    Hold(400);
    // Changed during the pause, so the level after resuming shows whether a paused sound takes the
    // new volume.
    channel.SetVolume(0.25f);
    channel.UnPause();
    Hold(400);
    channel.SetMute(true);
    Hold(400);
    const std::vector<double> levels = Levels();

    const auto near = [](double target) {
        // Ten percent either way: for 0.354 that accepts about 0.318 to 0.389. A window holds 8.8
        // periods of 440 Hz, not a whole number, so its RMS wobbles a little around the ideal.
        return [target](double level) { return std::abs(level - target) < 0.1 * target; };
    };
    // About three steps of a 16-bit sample, so practically nothing but zeros passes.
    const auto silent = [](double level) { return level < 1e-4; };
    const long loud = FindRun(levels, 0, 10, near(c_fullRms));
    ASSERT_GE(loud, 0) << "the clip never played at full level";
    // Each search starts right after the ten windows matched before it, so the phases must turn up
    // in this order.
    const long paused = FindRun(levels, loud + 10, 10, silent);
    ASSERT_GE(paused, 0) << "pausing did not silence it";
    const long quiet = FindRun(levels, paused + 10, 10, near(c_fullRms * 0.25));
    ASSERT_GE(quiet, 0) << "resumed at a quarter volume, the level did not drop to a quarter";
    EXPECT_GE(FindRun(levels, quiet + 10, 10, silent), 0) << "muting did not silence it";
}

// The same method for the music stream, with the volume set once before the start and once during
// the pause. The twelve-second clip cannot run out within the test, so silence can only come from
// the pause.
TEST_F(DiskOutput, MusicFollowsItsVolumeAndPause)
{
    auto& music = _world.CreateGameObject("Music").AddComponent<MusicChannel>();
    music.SetClip(AudioClip::Load("audio/Long.wav"));
    music.SetVolume(0.5f);
    music.Play();
    Hold(400);
    music.Pause();
    Hold(400);
    music.SetVolume(1.0f);
    music.UnPause();
    Hold(400);
    const std::vector<double> levels = Levels();

    const auto near = [](double target) {
        return [target](double level) { return std::abs(level - target) < 0.1 * target; };
    };
    // Half volume means an RMS of about 0.177, far enough from the full 0.354 that the two
    // ten-percent bands do not overlap.
    const long half = FindRun(levels, 0, 10, near(c_fullRms * 0.5));
    ASSERT_GE(half, 0);
    const long paused = FindRun(levels, half + 10, 10, [](double level) { return level < 1e-4; });
    ASSERT_GE(paused, 0);
    EXPECT_GE(FindRun(levels, paused + 10, 10, near(c_fullRms)), 0);
}
