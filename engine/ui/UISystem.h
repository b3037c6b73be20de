#pragma once
// Engine::UI::UISystem — the UI toolkit's place in the frame loop.
//
//   input phase     routes this frame's pointer events to the widgets that
//                   hold them (capture from press to release, every finger on
//                   its own), hands dragging pointers on to scroll lists, and
//                   moves keyboard / gamepad focus (arrows or d-pad move,
//                   Enter or A presses, Escape / Back / B is the back key);
//   after updates   advances the tweens, then lays out every root canvas, so
//                   the render phase draws, and the next frame's presses hit,
//                   what the updates left.
//
// The pointer tracker asks the installed hit test at every press: the
// frontmost graphic under the point across all canvases (sort order, then
// enabling order, then hierarchy order) decides, and the nearest pointer
// handler on or above it receives. A graphic without a handler above it (a
// modal veil) swallows the press. Layout is brought up to date before a hit
// test, so a press never sees objects destroyed since the last layout.
//
// UI scale: the player's setting 0.8–1.5 (stored setting "ui.scale")
// multiplies every canvas's scale.
//
// One per World, made by the executable (and tests); its rank puts it right
// after the input system, so the input phase has applied the frame's input
// first. Current() is the latest one alive. Main thread only.
#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/math/Types.h"
#include "engine/platform/InputTypes.h"
#include "engine/ui/Tween.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace Engine::Core {
class World;
}
namespace Engine::Platform {
class Input;
}

namespace Engine::UI {

class Canvas;
class IPointerHandler;
class InputField;
class Selectable;

class UISystem final : public Core::ISystem {
public:
    static constexpr float c_minUiScale = 0.8f;
    static constexpr float c_maxUiScale = 1.5f;
    static constexpr const char* c_uiScaleKey = "ui.scale";

    UISystem(Core::World& world, Platform::Input& input);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The system of the current frame loop, or null.
    static UISystem* Current();

    // --- Screen and scale ---------------------------------------------------
    /// The screen in pixels (the input's drawable size unless set).
    Math::Vec2 ScreenSize() const;
    void SetScreenSize(Math::Vec2 pixels) { _screen = pixels; }
    /// The player's UI scale setting (1 unless stored).
    float UiScale() const { return _uiScale; }
    /// Sets it (clamped to 0.8–1.5) and stores it in the stored settings.
    void SetUiScale(float scale);

    // --- Layout and hits -------------------------------------------------------
    /// Lays out every root canvas now.
    void LayOutAll();
    /// The receiver of a press at a screen point (what the pointer tracker asks).
    Platform::ReceiverId HitTest(Math::Vec2 point);
    /// The handler component a receiver id stands for, or null when it is gone.
    static Core::Component* Resolve(Platform::ReceiverId receiver);
    static Platform::ReceiverId ReceiverOf(const Core::Component& component);

    // --- Focus ---------------------------------------------------------------------
    Selectable* Focused() const;
    void SetFocus(Selectable* selectable);
    /// Whether the back key (Escape, Back, gamepad B) went down this frame.
    bool WasBackPressed() const { return _backPressed; }

    // --- Text entry ------------------------------------------------------------
    /// The field being edited (text entry on while there is one); a press elsewhere ends its edit.
    void SetTextInput(InputField* field);
    InputField* TextInput() const;
    Platform::Input& GetInput() { return _input; }

    // --- Tweens ----------------------------------------------------------------------
    Tweens& GetTweens() { return _tweens; }

    // --- Registration by widgets -------------------------------------------------------
    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);

    // ISystem: right after the input system, so pointer events are this frame's.
    Core::SystemOrder Order() const override
    {
        return static_cast<Core::SystemOrder>(static_cast<int>(Core::SystemOrder::Input) + 10);
    }
    void OnInput() override;
    void OnAfterUpdates() override;
    void OnComponentEnabled(Core::Component& component) override;
    void OnComponentDisabled(Core::Component& component) override;
    void OnComponentDestroyed(Core::Component& component) override;

private:
    void EnsureLaidOut();
    void Route(const Platform::PointerEvent& event);
    void Navigate();
    void MoveFocus(Math::Vec2 direction);
    IPointerHandler* DragTakerAbove(Core::Component& component);

    Core::World& _world;
    Platform::Input& _input;
    Math::Vec2 _screen{0.0f};
    float _uiScale = 1.0f;
    std::vector<Canvas*> _canvases;
    std::vector<Selectable*> _selectables;
    std::unordered_map<Platform::PointerId, Platform::ReceiverId> _captured;
    Core::Handle<Selectable> _focused;
    Core::Handle<InputField> _editing;
    std::uint64_t _laidOutFrame = ~0ull;
    std::array<bool, 6> _navDown{};
    bool _backPressed = false;
    bool _backWasHeld = false;
    Tweens _tweens;
    UISystem* _previous = nullptr;
};

} // namespace Engine::UI
