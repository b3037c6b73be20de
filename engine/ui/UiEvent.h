#pragma once
// Engine::UI::UiEvent — a widget's list of listeners (a button's clicks, a
// slider's value changes). Listeners are called in the order they were
// added, on a snapshot, so a listener may add or remove listeners (itself
// too) while it runs. Add returns an id for Remove.
//
// Copying a widget (instantiating a template) does not copy its listeners:
// they belong to whoever added them to the original.
//
// Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int Add(Listener listener)
    {
        _entries.push_back({++_nextId, std::move(listener)});
        return _nextId;
    }
    void Remove(int id)
    {
        std::erase_if(_entries, [id](const Entry& entry) { return entry.Id == id; });
    }
    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }

    void Invoke(Args... args)
    {
        if (_entries.empty())
            return;
        const std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot)
            if (entry.Call)
                entry.Call(args...);
    }

private:
    struct Entry {
        int Id;
        Listener Call;
    };
    std::vector<Entry> _entries;
    int _nextId = 0;
};

} // namespace Engine::UI
