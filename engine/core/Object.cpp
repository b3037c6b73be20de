/*
 * Gives each object, copies included, a fresh instance id and handle slot, and releases the slot
 * on destruction.
 */
#include "engine/core/Object.h"

namespace Engine::Core {

namespace {
std::int64_t g_nextInstanceId = 1;
} // namespace

Object::Object(std::string name)
    : _name(std::move(name)), _instanceId(g_nextInstanceId++), _handleId(Detail::HandleTable::Acquire(this))
{
}

Object::Object(const Object& other)
    : _name(other._name), _instanceId(g_nextInstanceId++), _handleId(Detail::HandleTable::Acquire(this))
{
}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle()
{
    Detail::HandleTable::Release(_handleId);
    // With the null id, a repeated call does nothing, such as the destructor's after an earlier
    // release.
    _handleId = {};
}

} // namespace Engine::Core
