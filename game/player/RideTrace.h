#pragma once
// RideTrace — how tests, benchmarks and later replays and ghosts see a ride:
// one JSON object per line, one line per physics step of the rider and one
// per ride event. The game executable writes it with --trace FILE (README
// lists the fields). Nothing is formatted while no writer is installed, so a
// ride without a trace pays one branch per call.
//
// Step line (the rider at the start of each of its physics steps):
//   {"t":1.24,"pos":[x,y,z],"rot":[x,y,z,w],"speed":7.5,"vel":[x,y,z],
//    "grounded":true,"groundState":"None","state":"Moving","pose":"Switch"}
// Event lines: {"t":1.24,"event":"jump", ...data}. Events: groundChanged
// (grounded), jump (speed), crash (pos), standUp (pos, spawner), respawn
// (pos, spawner), railOn (rail), railOff (rail, complete), balanceLost
// (balance), finishPassed (pos), finishLevel.
//
// Numbers are written in their shortest exact form, so the same ride gives a
// byte-identical trace. Main thread only.
#include "engine/math/Types.h"

#include <functional>
#include <string>
#include <string_view>

namespace Game::Player {

class PlayerController;

/// Builds the members of one trace line.
class TraceLine {
public:
    TraceLine& Number(std::string_view key, double value);
    TraceLine& Text(std::string_view key, std::string_view value);
    TraceLine& Bool(std::string_view key, bool value);
    TraceLine& Vector(std::string_view key, const Engine::Math::Vec3& value);
    TraceLine& Quaternion(std::string_view key, const Engine::Math::Quat& value);
    const std::string& Members() const { return _text; }

private:
    void Key(std::string_view key);
    void AppendNumber(double value);
    std::string _text;
};

class RideTrace {
public:
    using Writer = std::function<void(std::string_view line)>;

    /// Installs the writer (empty: tracing off).
    static void SetWriter(Writer writer);
    static bool Enabled();

    /// The step line of a rider.
    static void Step(const PlayerController& player);
    /// An event line with extra members.
    static void Event(std::string_view name, const TraceLine& data = TraceLine());
    static void GroundChanged(bool grounded);
};

} // namespace Game::Player
