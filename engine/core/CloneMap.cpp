/*
 * Finds copies by handle index, then compares generations, so another object with the same index
 * gives nullptr.
 */
#include "engine/core/CloneMap.h"

namespace Engine::Core {

Object* CloneMap::CopyOf(const Object& original) const
{
    auto it = _copies.find(original.GetHandleId().Index);
    if (it == _copies.end() || it->second.first != original.GetHandleId().Generation) {
        return nullptr;
    }
    return it->second.second;
}

void CloneMap::Add(const Object& original, Object& copy)
{
    // A second Add for the same index replaces the entry.
    _copies[original.GetHandleId().Index] = {original.GetHandleId().Generation, &copy};
}

} // namespace Engine::Core
