#include "RideScript.h"

#include <algorithm>

namespace RideTest {

using Engine::Platform::InputEvent;
using Engine::Platform::InputEventKind;

InputEvent Script::Key(InputEventKind kind, SDL_Scancode key)
{
    InputEvent event;
    event.Kind = kind;
    event.Key = key;
    return event;
}

InputEvent Script::Pointer(InputEventKind kind, int finger, float x, float y)
{
    InputEvent event;
    event.Kind = kind;
    event.Source = Engine::Platform::PointerSource::Touch;
    event.Finger = finger;
    event.Position = {x, y};
    return event;
}

Script& Script::Add(double at, const InputEvent& event)
{
    Engine::Platform::InputScriptEntry entry;
    entry.Frame = Frame(at);
    entry.Event = event;
    _entries.push_back(entry);
    return *this;
}

Engine::Platform::InputScript Script::Build() const
{
    Engine::Platform::InputScript script;
    script.Entries = _entries;
    std::stable_sort(script.Entries.begin(), script.Entries.end(),
                     [](const auto& a, const auto& b) { return a.Frame < b.Frame; });
    return script;
}

} // namespace RideTest
