#pragma once
// HotList — the contiguous array of components that one per-frame hook
// (Update, FixedUpdate or LateUpdate) is called on, in the order in which the
// components were enabled. Removal leaves a hole that a later pass compacts,
// so components may be enabled, disabled and destroyed while a pass iterates:
// a pass visits only the members that were there when it began and skips the
// holes.
//
// Internal to the World; main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Core {

class Component;

class HotList {
public:
    explicit HotList(int slot) : _slot(slot) {}

    /// Appends component (it must not be a member).
    void Add(Component& component);
    /// Removes component if it is a member.
    void Remove(Component& component);
    /// Members and holes, for a pass; read size() once before iterating.
    const std::vector<Component*>& Items() const { return _items; }
    /// Number of members (holes excluded).
    std::size_t Count() const { return _items.size() - _holes; }
    /// Closes the holes, keeping the order.
    void Compact();

private:
    std::vector<Component*> _items;
    std::size_t _holes = 0;
    int _slot;
};

} // namespace Engine::Core
