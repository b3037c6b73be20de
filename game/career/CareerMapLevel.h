#pragma once
// Game::Career::CareerMapLevel — one level's button in the career's list: its
// number, title and state (open with its progress, finished, or locked). A
// tap selects the level (the career shows its tasks and the start button);
// a locked level can be selected to see what opens it, never started.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstddef>
#include <string>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI
namespace Game::UI {
class SimpleButton;
}

namespace Game::Career {

class CareerMapLevel : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Shows the level at `index` (0 = the tutorial) with its state.
    void Init(std::size_t index, const std::string& title, bool unlocked, int progress);
    /// The selected level is drawn raised.
    void SetSelected(bool selected);

    std::size_t Index() const { return _index; }
    bool Unlocked() const { return _unlocked; }
    UI::SimpleButton* Button() const;

private:
    Engine::Core::Handle<UI::SimpleButton> _button;
    Engine::Core::Handle<Engine::UI::Image> _back;
    Engine::Core::Handle<Engine::UI::Image> _numberBack;
    Engine::Core::Handle<Engine::UI::Label> _number;
    Engine::Core::Handle<Engine::UI::Label> _title;
    Engine::Core::Handle<Engine::UI::Label> _status;
    Engine::Core::Handle<Engine::UI::Image> _lock;
    Engine::Core::Handle<Engine::UI::Image> _selection;
    std::size_t _index = 0;
    bool _unlocked = false;
};

} // namespace Game::Career
