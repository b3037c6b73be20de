#pragma once
// Shared pieces of the audio tests: tone files written as WAV into a scratch
// assets folder, and a fixture that opens the device on SDL's dummy driver
// (CTest sets SDL_AUDIODRIVER=dummy) inside a World of its own.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace AudioTest {

/// Writes a 16-bit stereo 44.1 kHz WAV of a sine tone (amplitude 0 ... 1).
void WriteTone(const std::filesystem::path& file, double seconds, double hertz, double amplitude);

/// Polls until the condition holds or two seconds pass (the mixer runs in real time).
bool WaitFor(const std::function<bool()>& condition);

/// A scratch assets folder with tone clips in audio/: Short.wav (0.15 s),
/// Tone.wav (1 s), Long.wav (12 s); the device open on the dummy driver.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path _assets;
    std::string _oldAssets;
    Engine::Core::World _world;
};

} // namespace AudioTest
