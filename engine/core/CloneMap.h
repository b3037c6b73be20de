#pragma once
// CloneMap — during Instantiate, tells which copy stands for which original.
// A component whose fields point into its own hierarchy (a row template that
// keeps a handle to its label child) overrides Component::RemapReferences and
// passes each such handle through Remap, so the clone points at its own
// children rather than the template's. Handles to things outside the cloned
// hierarchy come back unchanged.
#include "engine/core/Handle.h"

#include <unordered_map>

namespace Engine::Core {

class CloneMap {
public:
    /// The copy of original's target when it lies inside the cloned hierarchy, else original.
    template <class T>
    Handle<T> Remap(const Handle<T>& original) const
    {
        auto it = _copies.find(original.Id().Index);
        if (it == _copies.end() || it->second.first != original.Id().Generation) {
            return original;
        }
        return Handle<T>(static_cast<T*>(it->second.second));
    }
    /// The copy of an original object, or nullptr when it was not cloned.
    Object* CopyOf(const Object& original) const;

    /// Records that copy stands for original (used by World).
    void Add(const Object& original, Object& copy);

private:
    std::unordered_map<std::uint32_t, std::pair<std::uint32_t, Object*>> _copies;
};

} // namespace Engine::Core
