#pragma once
// Object — the base of everything the engine hands out by handle: game
// objects, components and data assets. It carries the name, a process-unique
// instance id and the handle slot that makes "destroyed" observable.
//
// Main thread only.
#include "engine/core/HandleTable.h"

#include <cstdint>
#include <string>

namespace Engine::Core {

class Object {
public:
    virtual ~Object();

    Object& operator=(const Object&) = delete;

    // --- Identity ---------------------------------------------------------
    /// The object's name (the game renames clones and finds rails by name).
    /// A component answers with its game object's name.
    virtual const std::string& Name() const { return _name; }
    /// Renames the object (a component renames its game object).
    virtual void SetName(std::string name) { _name = std::move(name); }
    /// Unique for the life of the process, never reused; stable across runs
    /// that create objects in the same order.
    std::int64_t InstanceId() const { return _instanceId; }
    /// The slot handles to this object resolve through.
    HandleId GetHandleId() const { return _handleId; }
    /// True once the object has been destroyed while its memory still lives
    /// (assets do this; game objects and components are freed at once).
    bool IsDestroyed() const { return _handleId.Index == 0; }

protected:
    explicit Object(std::string name = {});
    /// A copy is a new object: same name, its own id and handle slot.
    Object(const Object& other);

    /// Makes every handle to this object read absent before its memory goes.
    void ReleaseHandle();

private:
    std::string _name;
    std::int64_t _instanceId;
    HandleId _handleId;
};

} // namespace Engine::Core
