/*
 * Simulates the balance on a rail as one value that the player's drag and a random drift push
 * about. Activate resets the state, Update advances it by one fixed time step and publishes the
 * value, and Deactivate reports the outcome. Staying at an end of the range for long enough sets
 * _balanceLoose, which lasts until the next Activate and decides whether Complete is published.
 */
#include "game/player/BalancerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "game/core/EventsManager.h"
#include "game/player/BalancerEvents.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerSettings.h"
#include "game/player/RideTrace.h"

#include <string>

namespace Game::Player {

using Engine::Core::Time;
using Engine::Math::MoveTowards;

BalancerManager::BalancerManager(PlayerSettings& settings, std::uint64_t seed)
    : _settings(&settings), _joystick(JoystickUI::Current()), _random(seed)
{
}

void BalancerManager::Activate()
{
    // A repeated call during a slide is ignored, so it cannot reset the balance.
    if (IsActivated) {
        return;
    }
    _balanceLoose = false;
    _currentBalance = 0.0f;
    _timeTolose = 0.0f;
    _randomDir = _random.Value() > 0.5f ? -1 : 1;
    _randomBalanceMultiplier = 1.0f;
    // The setting is scaled by the fixed step, so it counts steps: 50 at a step of 0.02 s waits
    // one second.
    _delayBeforeStartBalance = Time::FixedNow() + Time::FixedDelta() * _settings->GetDelayBeforeStartBalance();
    IsActivated = true;
    Core::EventsManager::Instance().Publish(BalancerEvents::Activated);
}

void BalancerManager::Deactivate()
{
    if (!IsActivated) {
        return;
    }
    IsActivated = false;
    if (_balanceLoose) {
        Engine::Core::Log::Info("(balancer) Balance lost outof rails: " + std::to_string(_currentBalance));
    } else {
        Engine::Core::Log::Info("(balancer) Balance complete!");
        Core::EventsManager::Instance().Publish(BalancerEvents::Complete);
    }
    Core::EventsManager::Instance().Publish(BalancerEvents::Deactivated);
}

float BalancerManager::Update(bool& loose)
{
    loose = _balanceLoose;
    // After a loss the simulation keeps running even once deactivated, because the flag is still
    // set.
    if (!IsActivated && !_balanceLoose) {
        return 0.0f;
    }
    const float dt = Time::FixedDelta();
    const double now = Time::FixedNow();

    // Tests the balance left by the previous step, before this one moves it. The time must build
    // up without a break: one step away from both ends sets it back to zero.
    if (_changeRange.IsMaximum(_currentBalance) || _changeRange.IsMinimum(_currentBalance)) {
        _timeTolose += dt;
        if (_timeTolose >= _settings->CheckBalanceLooseSeconds) {
            if (!_balanceLoose) {
                RideTrace::Event("balanceLost", TraceLine().Number("balance", _currentBalance));
            }
            _balanceLoose = true;
            loose = true;
        }
    } else {
        _timeTolose = 0.0f;
    }

    const HorizontalAxis input = _joystick != nullptr ? _joystick->HorizontalDragState : HorizontalAxis::None;
    // A drag also restarts the delay, holding the drift off, and points the next drift to the side
    // the balance is on; exactly zero counts as positive.
    if (input == HorizontalAxis::Left || input == HorizontalAxis::Right) {
        const float target = input == HorizontalAxis::Left ? _changeRange.Min() : _changeRange.Max();
        _currentBalance = MoveTowards(_currentBalance, target, _settings->BalanceResistance() * dt);
        _delayBeforeStartBalance = now + dt * _settings->GetDelayBeforeStartBalance();
        _randomDir = _currentBalance >= 0.0f ? 1 : -1;
    }

    if (now > _delayBeforeStartBalance) {
        const float drift = dt * _settings->GetAutoRandomBalance(_randomBalanceMultiplier);
        _currentBalance = MoveTowards(_currentBalance, static_cast<float>(_randomDir), drift);
    } else {
        // Drawn again on each waiting step, so the last draw before the delay ends sets the
        // strength of the whole drift that follows.
        _randomBalanceMultiplier = _random.Value();
    }

    Core::EventsManager::Instance().Publish(BalancerEvents::Update, _currentBalance);
    return _currentBalance;
}

} // namespace Game::Player
