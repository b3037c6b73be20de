/*
 * Stores each component's position in its _listSlots, so Remove needs no search and only leaves a
 * null for Compact to close.
 */
#include "engine/core/HotList.h"

#include "engine/core/Component.h"

namespace Engine::Core {

void HotList::Add(Component& component)
{
    component._listSlots[_slot] = static_cast<std::int32_t>(_items.size());
    _items.push_back(&component);
}

void HotList::Remove(Component& component)
{
    std::int32_t& index = component._listSlots[_slot];
    if (index < 0) {
        return;
    }
    _items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++_holes;
}

void HotList::Compact()
{
    if (_holes == 0) {
        return;
    }
    std::size_t out = 0;
    for (Component* c : _items) {
        if (c != nullptr) {
            c->_listSlots[_slot] = static_cast<std::int32_t>(out);
            // Writing in place is sound: out never passes the entry being read.
            _items[out++] = c;
        }
    }
    _items.resize(out);
    _holes = 0;
}

} // namespace Engine::Core
