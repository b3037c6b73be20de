#pragma once
// Shared set-up of the UI toolkit tests: a World with the input and UI
// systems, the UI types registered, a 1280×720 screen, helpers that build
// widgets in code and push real SDL finger and mouse events through Input.
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTypes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

namespace UiTest {

using namespace Engine;
using Engine::Math::Vec2;

// Unloads every asset once the tests are done: loaded assets are objects, and
// objects must go before the handle table they are registered in, which
// static destruction at exit does not promise. Inline: one per test binary.
class UnloadAssets final : public ::testing::Environment {
public:
    void TearDown() override { Core::Resources::UnloadAll(); }
};
inline ::testing::Environment* const g_unloadAssets = ::testing::AddGlobalTestEnvironment(new UnloadAssets);

inline void RegisterOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { UI::RegisterUiTypes(Core::TypeRegistry::Main()); });
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterOnce();
        world.MakeCurrent();
        world.AddSystem(inputSystem);
        SetScreen({1280.0f, 720.0f});
        ui = std::make_unique<UI::UISystem>(world, input);
    }
    void TearDown() override
    {
        ui.reset();
        world.RemoveSystem(inputSystem);
    }

    void SetScreen(Vec2 size) { input.SetScreenSize(size, size); }

    /// A root canvas filling the screen.
    Core::GameObject& MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas")
    {
        Core::GameObject& object = world.CreateGameObject(name);
        object.AddComponent<UI::RectTransform>();
        object.AddComponent<UI::Canvas>().SortOrder = sortOrder;
        return object;
    }
    /// A child rectangle anchored at its parent's bottom-left corner: min and size in canvas units (Y up).
    Core::GameObject& MakeRect(Core::GameObject& parent, const std::string& name, Vec2 min, Vec2 size)
    {
        Core::GameObject& object = world.CreateGameObject(name, &parent.GetTransform());
        auto& rect = object.AddComponent<UI::RectTransform>();
        rect.Place({0.0f, 0.0f}, {0.0f, 0.0f}, min, size);
        return object;
    }
    UI::Button& MakeButton(Core::GameObject& parent, const std::string& name, Vec2 min, Vec2 size)
    {
        Core::GameObject& object = MakeRect(parent, name, min, size);
        object.AddComponent<UI::Image>();
        return object.AddComponent<UI::Button>();
    }

    void Frame() { world.Frame(1.0 / 60.0); }

    /// Screen point of a canvas point (canvas units, Y up) on the 1280×720 reference screen.
    static Vec2 At(float x, float y) { return {x, 720.0f - y}; }

    void Finger(Uint32 type, SDL_FingerID finger, Vec2 screen)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        const Vec2 size = input.ScreenSize();
        event.tfinger.x = screen.x / size.x;
        event.tfinger.y = screen.y / size.y;
        input.HandleSdlEvent(event);
    }
    void FingerDown(SDL_FingerID finger, Vec2 screen) { Finger(SDL_FINGERDOWN, finger, screen); }
    void FingerMove(SDL_FingerID finger, Vec2 screen) { Finger(SDL_FINGERMOTION, finger, screen); }
    void FingerUp(SDL_FingerID finger, Vec2 screen) { Finger(SDL_FINGERUP, finger, screen); }
    void Tap(SDL_FingerID finger, Vec2 screen)
    {
        FingerDown(finger, screen);
        Frame();
        FingerUp(finger, screen);
        Frame();
    }

    void Mouse(Uint32 type, Vec2 screen)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(screen.x);
            event.motion.y = static_cast<Sint32>(screen.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(screen.x);
            event.button.y = static_cast<Sint32>(screen.y);
        }
        input.HandleSdlEvent(event);
    }
    void Key(SDL_Scancode key, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        input.HandleSdlEvent(event);
    }
    void PressKey(SDL_Scancode key)
    {
        Key(key, true);
        Frame();
        Key(key, false);
        Frame();
    }

    Platform::Input input;
    Platform::InputSystem inputSystem{input};
    Core::World world;
    std::unique_ptr<UI::UISystem> ui;
};

} // namespace UiTest
