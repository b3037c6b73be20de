/*
 * Hands out table slots and recycles released ones, last released first. Releasing advances the
 * slot's generation before its index is queued for reuse, so an id held from the earlier occupant
 * no longer matches.
 */
#include "engine/core/HandleTable.h"

namespace Engine::Core::Detail {

std::vector<std::uint32_t>& HandleTable::FreeSlots() noexcept
{
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

HandleId HandleTable::Acquire(Object* object)
{
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].Target = object;
    return HandleId{index, slots[index].Generation};
}

void HandleTable::Release(HandleId id)
{
    auto& slots = Slots();
    // A second release of the same id stops here; otherwise its index would be queued twice and
    // two objects could share a slot.
    if (id.Index == 0 || id.Index >= slots.size() || slots[id.Index].Generation != id.Generation) {
        return;
    }
    Slot& slot = slots[id.Index];
    slot.Target = nullptr;
    // Skip 0 on wrap-around so that no live slot ever has the generation a
    // default-constructed id could match.
    if (++slot.Generation == 0) {
        slot.Generation = 1;
    }
    FreeSlots().push_back(id.Index);
}

// Slot 0 is reserved, hence the minus one.
std::size_t HandleTable::LiveCount() { return Slots().size() - 1 - FreeSlots().size(); }

} // namespace Engine::Core::Detail
