#include "game/player/PlayerSettings.h"

#include "engine/math/Scalar.h"

namespace Game::Player {

using Engine::Math::Clamp;

namespace {

// Skill levels are percentages.
float Percent(int skill) { return static_cast<float>(skill) / 100.0f; }

} // namespace

PlayerSettings::PlayerSettings()
{
    // A fresh asset's skills; the shipped file sets its own.
    Model::PlayerSkills& skills = currentSkills.Authored();
    skills.SetAccelerationBooster(10);
    skills.SetJumpBooster(10);
    skills.SetAirBooster(10);
    skills.SetBalance(10);
}

float PlayerSettings::MaxSpeed() const
{
    return _maxSpeed + _constantAcceleration * static_cast<float>(currentSkills.Get().AccelerationBooster()) / 100.0f;
}

float PlayerSettings::RailsSpeed()
{
    _railsSpeed = _currentSpeed * _railsSpeedMultiplier;
    return _railsSpeed;
}

void PlayerSettings::AddSpeed(bool accelerate, bool slowDown, float dt)
{
    // Without the accelerate flag the ceiling is the base top speed, so a rider
    // who stops pushing drops at once from a boosted speed to _maxSpeed.
    const float boost = accelerate ? Percent(currentSkills.Get().AccelerationBooster()) : 0.0f;
    float delta = _constantSpeed * dt;
    if (slowDown)
        delta = -delta;
    _currentSpeed = Clamp(_currentSpeed + delta, _minSpeed, _maxSpeed + boost * _constantAcceleration);
}

void PlayerSettings::SetSpeed(float speed) { _currentSpeed = Clamp(speed, _minSpeed, MaxSpeed()); }

void PlayerSettings::UpdateBrakeSpeed(float dt)
{
    // The only way below _minSpeed: braking may stop the rider.
    _currentSpeed = Clamp(_currentSpeed - _brakeSpeed * dt, 0.0f, _maxSpeed);
}

void PlayerSettings::OnDisable() { _currentSpeed = 0.0f; }

float PlayerSettings::JumpForce() const { return jumpForce * (1.0f + Percent(currentSkills.Get().JumpBooster())); }

float PlayerSettings::AirSpinSpeed() const { return airSpinSpeed * (1.0f + Percent(currentSkills.Get().AirBooster())); }

float PlayerSettings::AirFlipSpeed() const { return airFlipSpeed * (1.0f + Percent(currentSkills.Get().AirBooster())); }

float PlayerSettings::AirTrickCompleteSpeed() const
{
    return _airTrickCompleteSpeed * (1.0f + Percent(currentSkills.Get().AirBooster()));
}

float PlayerSettings::GetDelayBeforeStartBalance() const
{
    return DelayBeforeStartBalance * static_cast<float>(currentSkills.Get().Balance());
}

float PlayerSettings::GetAutoRandomBalance(float accl)
{
    _autoBalanceValue = Clamp(accl, 0.5f, 1.0f) * _autoBalanceChangeSpeed;
    return _autoBalanceValue;
}

} // namespace Game::Player
