// Every clip the game ships decodes, lasts as long as its use needs, is not
// silent, does not clip, and loops that repeat do so without a click.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "game/services/SfxId.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Game::Services {
namespace {

namespace fs = std::filesystem;

struct ShippedClip {
    const char* Path;
    double MinSeconds;
    double MaxSeconds;
    bool Loops;
};

// Ride tracks 1.5 to 3 minutes; career and result loops long enough not to
// tire; one-shots short; effect loops long enough that their repetition is
// not heard as a pattern.
const ShippedClip c_clips[] = {
    {"audio/music/Career.ogg", 20, 90, true},
    {"audio/music/LevelResult.ogg", 20, 90, true},
    {"audio/music/RidePowderRun.ogg", 90, 180, false},
    {"audio/music/RideFrostHop.ogg", 90, 180, false},
    {"audio/music/RideGlacierGlide.ogg", 90, 180, false},
    {"audio/music/RideSnowbirdSprint.ogg", 90, 180, false},
    {"audio/sfx/Click.wav", 0.02, 0.3, false},
    {"audio/sfx/AirSpin.wav", 0.1, 1.0, false},
    {"audio/sfx/GoodTrickFansApplause.wav", 1.0, 4.0, false},
    {"audio/sfx/GoodTrick1.wav", 0.2, 2.0, false},
    {"audio/sfx/GoodTrick2.wav", 0.2, 2.0, false},
    {"audio/sfx/GoodTrick3.wav", 0.2, 2.5, false},
    {"audio/sfx/FailedTrick1.wav", 0.2, 1.5, false},
    {"audio/sfx/Coin1.wav", 0.1, 1.0, false},
    {"audio/sfx/Coin2.wav", 0.1, 1.0, false},
    {"audio/sfx/Coin3.wav", 0.1, 1.0, false},
    {"audio/sfx/Wind.wav", 2, 10, true},
    {"audio/sfx/SnowSlide.wav", 1, 10, true},
    {"audio/sfx/BrakeSpray.wav", 1, 10, true},
    {"audio/sfx/RailGrind.wav", 1, 10, true},
    {"audio/sfx/WingFlaps.wav", 0.5, 10, true},
};

class SoundAssets : public ::testing::TestWithParam<ShippedClip> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Engine::Audio::AudioDevice::Open()); }
    static void TearDownTestSuite() { Engine::Audio::AudioDevice::Close(); }
};

TEST_P(SoundAssets, DecodesAndSoundsRight)
{
    const ShippedClip& expected = GetParam();
    const std::string file = Engine::Core::Resources::AssetsDir() + "/" + expected.Path;
    EXPECT_LE(fs::file_size(file), 2'100'000u) << "keep every file at about 2 MB at most";

    auto clip = Engine::Audio::AudioClip::Load(expected.Path);
    Mix_Chunk* sound = clip->Sound();
    ASSERT_NE(sound, nullptr) << expected.Path;
    const double seconds = clip->DurationSeconds();
    EXPECT_GE(seconds, expected.MinSeconds);
    EXPECT_LE(seconds, expected.MaxSeconds);

    // Decoded as 16-bit stereo at the device rate; read the left channel.
    const std::size_t frames = sound->alen / 4;
    std::vector<double> left(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, sound->abuf + i * 4, 2);
        left[i] = sample / 32768.0;
    }
    double sum = 0;
    double peak = 0;
    std::vector<double> steps(frames > 1 ? frames - 1 : 0);
    for (std::size_t i = 0; i < frames; ++i) {
        sum += left[i] * left[i];
        peak = std::max(peak, std::abs(left[i]));
        if (i > 0) {
            steps[i - 1] = std::abs(left[i] - left[i - 1]);
        }
    }
    const double rmsDb = 20 * std::log10(std::sqrt(sum / static_cast<double>(frames)) + 1e-12);
    EXPECT_GT(rmsDb, -40.0) << "nearly silent";
    EXPECT_LT(peak, 0.98) << "clips or nearly so";

    if (expected.Loops) {
        // The jump from the last sample to the first must be no larger than
        // the sound's own larger steps (99.9th percentile), or it clicks.
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
        const double largeStep = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(left.front() - left.back()), largeStep) << "the loop's seam would click";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundAssets, ::testing::ValuesIn(c_clips));

TEST(SoundAssetsFolder, EveryFileIsCheckedAndEveryEffectExists)
{
    std::set<std::string> listed;
    for (const ShippedClip& clip : c_clips) {
        listed.insert(clip.Path);
    }
    const fs::path audio = fs::path(Engine::Core::Resources::AssetsDir()) / "audio";
    for (const auto& entry : fs::recursive_directory_iterator(audio)) {
        if (entry.is_regular_file() && (entry.path().extension() == ".ogg" || entry.path().extension() == ".wav")) {
            const std::string relative = "audio/" + fs::relative(entry.path(), audio).generic_string();
            EXPECT_TRUE(listed.contains(relative)) << relative << " ships without a check here";
        }
    }
    for (int id = 1; id <= static_cast<int>(SfxId::Coin3); ++id) {
        const std::string path = "audio/sfx/" + std::string(SfxIdName(static_cast<SfxId>(id))) + ".wav";
        EXPECT_TRUE(listed.contains(path)) << path;
    }
}

} // namespace
} // namespace Game::Services
