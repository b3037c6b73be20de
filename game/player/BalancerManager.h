#pragma once
// BalancerManager — the rail balance game. While the rider slides, the
// balance (-1 fully left ... +1 fully right) drifts away from the centre and
// the player counters it with the stick; staying at a limit for
// CheckBalanceLooseSeconds throws the rider off.
//
// One per rider, created by the rail component with the rider's settings and
// stepped by it once per physics step (physics clock and step length). Each
// correction pauses the drift for DelayBeforeStartBalance x balance skill
// steps; the drift then runs towards the side the balance leans to.
//
// The random source is its own seeded generator, so a scripted ride is the
// same on every run. Main thread only.
#include "engine/math/Random.h"
#include "game/player/MinMaxFloat.h"

namespace Game::Player {

class JoystickUI;
class PlayerSettings;

class BalancerManager {
public:
    /// Takes the joystick from the screen cache (it may be absent: then no input).
    explicit BalancerManager(PlayerSettings& settings, std::uint64_t seed = 0x6a09e667f3bcc909ULL);

    /// Starts a slide: balance 0, a random first drift side, the skill-scaled pause.
    void Activate();
    /// Ends the slide; publishes Complete unless the balance was lost, then Deactivated.
    void Deactivate();
    /// One physics step; returns the balance and sets loose once the balance is lost.
    float Update(bool& loose);

    bool IsActivated = false;
    float CurrentBalance() const { return _currentBalance; }
    bool BalanceLost() const { return _balanceLoose; }

    /// The joystick it reads; replaceable (tests, a screen opened later).
    JoystickUI* Joystick() const { return _joystick; }
    void SetJoystick(JoystickUI* joystick) { _joystick = joystick; }
    /// Drops the joystick reference.
    void Dispose() { _joystick = nullptr; }

private:
    MinMaxFloat _changeRange{"Balance", -1.0f, 1.0f};
    float _currentBalance = 0.0f;
    PlayerSettings* _settings;
    int _randomDir = 1;
    bool _balanceLoose = false;
    float _timeTolose = 0.0f;
    double _delayBeforeStartBalance = 0.0;
    float _randomBalanceMultiplier = 1.0f;
    JoystickUI* _joystick = nullptr;
    Engine::Math::Random _random;
};

} // namespace Game::Player
