#pragma once
// Game::UI::KeyPresses — the desktop shortcut keys of a screen (Enter on the
// career, R on the result, C in the pause popup): which of them went down in
// this frame. The toolkit's input keeps only "held" states, so a screen that
// acts on a press reads its keys once per frame through Update and sees each
// press once, however long the key stays down. A key already held when the
// screen appears counts only after it is released and pressed again, so the
// press that left the previous screen never acts on this one.
//
// Main thread only; reads the input of the current UI system.
#include <SDL_scancode.h>

#include <initializer_list>
#include <vector>

namespace Game::UI {

class KeyPresses {
public:
    explicit KeyPresses(std::initializer_list<SDL_Scancode> keys);

    /// Reads the keys for this frame; call once per frame before WentDown.
    void Update();
    /// Whether the key went down in the frame of the last Update.
    bool WentDown(SDL_Scancode key) const;
    /// Forgets this frame's presses (a screen that acted on one).
    void Consume();

private:
    struct Key {
        SDL_Scancode Code;
        bool Held;
        bool Pressed;
    };
    std::vector<Key> _keys;
};

} // namespace Game::UI
