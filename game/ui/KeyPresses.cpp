/*
 * Turns the input's held states into presses that last one frame: Update compares each key with
 * the state stored last time, WentDown reads the result, and Consume clears it.
 */
#include "game/ui/KeyPresses.h"

#include "engine/platform/Input.h"
#include "engine/ui/UISystem.h"

namespace Game::UI {

KeyPresses::KeyPresses(std::initializer_list<SDL_Scancode> keys)
{
    for (SDL_Scancode key : keys) {
        // Held at the start: a key must be seen up before its press counts.
        _keys.push_back({key, true, false});
    }
}

void KeyPresses::Update()
{
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    for (Key& key : _keys) {
        const bool held = ui != nullptr && ui->GetInput().Actions().IsKeyDown(key.Code);
        // Pressed needs the previous Held, so Held is overwritten last; a key down for three
        // frames gives true, false, false.
        key.Pressed = held && !key.Held;
        key.Held = held;
    }
}

bool KeyPresses::WentDown(SDL_Scancode code) const
{
    for (const Key& key : _keys) {
        if (key.Code == code) {
            return key.Pressed;
        }
    }
    return false;
}

void KeyPresses::Consume()
{
    for (Key& key : _keys) {
        // Held stays set, so a key still down is not a new press at the next Update.
        key.Pressed = false;
    }
}

} // namespace Game::UI
