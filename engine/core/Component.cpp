#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::Core {

Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_gameObject != nullptr) {
        _gameObject->GetWorld().SyncComponent(*this);
    }
}

const std::string& Component::Name() const { return _gameObject != nullptr ? _gameObject->Name() : Object::Name(); }

void Component::SetName(std::string name)
{
    if (_gameObject != nullptr) {
        _gameObject->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

World& Component::GetWorld() const { return _gameObject->GetWorld(); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine)
{
    // A component destroyed on its own keeps its object active, so the
    // scheduler's activity test would let a routine started from its
    // OnDisable or OnDestroy outlive it and resume into freed memory.
    if (_dying) {
        Log::Error("(core) routine '" + name + "' cannot start: its component on '" + Name() + "' is being destroyed");
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { GetWorld().Routines().Stop(routine); }

void Component::StopRoutine(std::string_view name) { GetWorld().Routines().Stop(*this, name); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

} // namespace Engine::Core
