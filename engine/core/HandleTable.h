#pragma once
// The table behind Handle<T>: one slot per live engine object, with a
// generation that changes when the object dies. A handle is (slot, generation)
// and resolves to nothing once the generation has moved on, so a stale handle
// can never reach freed memory or a newer object that reuses the slot.
//
// Owned by nobody (process-wide), because assets live outside any World.
// Main thread only: objects are created, destroyed and resolved there.
#include <cstdint>
#include <vector>

namespace Engine::Core {

class Object;

/// A slot index and the generation the slot had when the handle was taken.
/// Index 0 is never used, so a default HandleId is the null handle.
struct HandleId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    friend bool operator==(HandleId, HandleId) = default;
};

namespace Detail {

class HandleTable {
public:
    /// Gives a live object a slot.
    static HandleId Acquire(Object* object);
    /// Ends a slot's life: every handle taken from it reads absent from now on.
    static void Release(HandleId id);
    /// The object behind a handle, or nullptr once it has been released.
    static Object* Resolve(HandleId id) noexcept
    {
        if (id.Index == 0 || id.Index >= Slots().size()) {
            return nullptr;
        }
        const Slot& slot = Slots()[id.Index];
        return slot.Generation == id.Generation ? slot.Target : nullptr;
    }
    /// Number of live slots; for leak checks in tests.
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* Target = nullptr;
        std::uint32_t Generation = 1;
    };
    static std::vector<Slot>& Slots() noexcept
    {
        static std::vector<Slot> slots(1);
        return slots;
    }
    static std::vector<std::uint32_t>& FreeSlots() noexcept;
};

} // namespace Detail
} // namespace Engine::Core
