/*
 * Builds sine-tone WAV files byte by byte and gives each audio test a world, an assets folder and
 * an open device. SetUp makes the World current and registers the audio types, then writes the
 * clips, points Resources at their folder and opens the device last. TearDown closes the device
 * before the old assets folder is put back. WaitFor is for conditions that come true as the mixer
 * runs.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

namespace AudioTest {
namespace {

void Put32(std::ofstream& out, std::uint32_t value)
{
    // Low byte first, as WAV requires, whatever the byte order of the host.
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}
void Put16(std::ofstream& out, std::uint16_t value)
{
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

} // namespace

void WriteTone(const std::filesystem::path& file, double seconds, double hertz, double amplitude)
{
    constexpr int rate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 header bytes plus 4 per frame. One second
    // is 44100 frames, so 176436.
    Put32(out, 36 + frames * 4);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 2);
    Put32(out, rate);
    Put32(out, rate * 4);
    Put16(out, 4);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, frames * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2 * std::numbers::pi * hertz * i / rate);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
        Put16(out, static_cast<std::uint16_t>(sample));
        Put16(out, static_cast<std::uint16_t>(sample));
    }
}

bool WaitFor(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look, so a condition that came true during the final sleep still counts.
    return condition();
}

void AudioFixture::SetUp()
{
    _world.MakeCurrent();
    Engine::Audio::RegisterAudioTypes(Engine::Core::TypeRegistry::Main());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A folder per suite and test keeps tests from wiping each other's clips.
    _assets = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "audio" / info->test_suite_name() / info->name();
    std::filesystem::remove_all(_assets);
    WriteTone(_assets / "audio/Short.wav", 0.15, 660, 0.5);
    WriteTone(_assets / "audio/Tone.wav", 1.0, 440, 0.5);
    // Long enough that a test descheduled for seconds on a loaded machine still
    // finds it playing.
    WriteTone(_assets / "audio/Long.wav", 12.0, 220, 0.5);
    _oldAssets = Engine::Core::Resources::AssetsDir();
    Engine::Core::Resources::SetAssetsDir(_assets.string());
    ASSERT_TRUE(Engine::Audio::AudioDevice::Open());
}

void AudioFixture::TearDown()
{
    Engine::Audio::AudioDevice::Close();
    Engine::Core::Resources::SetAssetsDir(_oldAssets);
}

} // namespace AudioTest
