#pragma once
// Game::Core::LoopState<T> — a value-state holder for components: the current
// state, switching only when it changes, optional delayed switches timed on
// the physics clock, a callback and an optional log line per switch.
//
// SetStateAfter(state, time) is called every step with the same deadline: the
// first call records it, the first call past it switches. Asking for the
// current state forgets any deadline recorded for it.
//
// Main thread.
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <type_traits>
#include <vector>

namespace Game::Core {

template <class T>
class LoopState {
public:
    using Callback = std::function<void(T)>;

    explicit LoopState(bool logStates = false, Callback stateChangeCallback = {})
        : _logStates(logStates), _stateChangeCallback(std::move(stateChangeCallback))
    {
    }

    /// The current state (mirrors the private one).
    T State{};

    /// Switches when `state` differs from the current one.
    void SetState(T state)
    {
        if (!(state == _state)) {
            Switch(state);
        }
    }

    /// Switches when `state` differs and the current state is not one of `skipStates`.
    void SetState(T state, std::initializer_list<T> skipStates)
    {
        if (!(state == _state) && !Check(skipStates)) {
            Switch(state);
        }
    }

    /// Switches to `state` once the physics clock is past `time` (recorded on
    /// the first call); true while a switch is pending, false when `state` is current.
    bool SetStateAfter(T state, double time)
    {
        if (state == _state) {
            _timeouts.erase(state);
            return false;
        }
        auto [entry, added] = _timeouts.try_emplace(state, time);
        if (entry->second < Engine::Core::Time::FixedNow()) {
            _timeouts.erase(entry);
            Switch(state);
        }
        return true;
    }

    bool Check(T value) const { return _state == value; }
    bool Check(std::initializer_list<T> values) const
    {
        return std::any_of(values.begin(), values.end(), [this](const T& value) { return _state == value; });
    }

private:
    void Switch(T state)
    {
        _state = state;
        State = state;
        if (_stateChangeCallback) {
            _stateChangeCallback(state);
        }
        if (_logStates) {
            std::ostringstream text;
            if constexpr (std::is_enum_v<T>) {
                text << "LoopState changed:" << static_cast<long long>(state);
            } else {
                text << "LoopState changed:" << state;
            }
            Engine::Core::Log::Info("(LoopState) " + text.str());
        }
    }

    T _state{};
    std::map<T, double> _timeouts;
    bool _logStates = false;
    Callback _stateChangeCallback;
};

} // namespace Game::Core
