#pragma once
// JoystickUI — the ride's only steering input: a touch area with a knob. One
// finger's drag becomes a stick vector and a few decisions the riding code
// reads straight from the public fields: the axis the stick points along
// (with a dead zone), full forward deflection (acceleration), the grab
// direction held with a grab button, and a double tap (stance switch).
//
// Touch, keyboard and gamepad all arrive here through the same three handlers
// (finger down, drag, finger up): RideInput turns keys and the pad's stick
// into a "finger" on this joystick, so there is one path through the game.
// The handlers take points local to the joystick's area, relative to its
// centre, in the area's pixels.
//
// Readers poll the fields during their own updates, so a decision made by a
// drag is seen by the next physics step or frame. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIBehaviour.h"
#include "game/core/HandlerList.h"
#include "game/tricks/TrickVocabulary.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

enum class Axis { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };
enum class VerticalAxis { Up = 1, Down = -1, None = 0 };
enum class HorizontalAxis { Left = 0, Right = 1, None = 2 };

class JoystickUI final : public Engine::UI::UIBehaviour, public Engine::UI::IPointerHandler {
public:
    /// Stick component needed for a grab direction.
    static constexpr float GrabDetectThreshould = 0.25f;
    /// Dead-zone factor: the dead zone is +-DetectSmoothValue * this on each axis.
    static constexpr float DeadZoneStateDetect = 0.5f;

    JoystickUI() = default;
    /// Clones copy the tuning; listeners and touch state start afresh.
    JoystickUI(const JoystickUI& other)
        : Engine::UI::UIBehaviour(other),
          DetectDoubleTapDelaySeconds(other.DetectDoubleTapDelaySeconds),
          _sticker(other._sticker),
          _areaSize(other._areaSize)
    {
    }

    static void Register(Engine::Core::TypeRegistry& types);

    // --- Screen ---------------------------------------------------------------
    /// The screen opens: registers the joystick for the ride and resets it.
    void Open();
    /// The screen closes.
    void Close();
    /// The joystick the ride uses (the open one), or null.
    static JoystickUI* Current();

    // --- Touch handlers (ignored once the input is locked) -----------------------
    void OnFingerDown(const Engine::Math::Vec2& localPoint);
    void OnDrag(const Engine::Math::Vec2& localPoint);
    void OnFingerUp();

    // --- UI toolkit: a finger routed to the joystick's rectangle ---------------------
    void OnPointerDown(const Engine::Platform::PointerEvent& event) override;
    void OnDrag(const Engine::Platform::PointerEvent& event) override;
    void OnPointerUp(const Engine::Platform::PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }

    // --- Grab buttons -------------------------------------------------------------
    /// A grab button reports true every frame while held and false once on release.
    void OnGrabLeftButtonPressed(bool pressed);
    void OnGrabRightButtonPressed(bool pressed);
    /// Forgets the grab (the rail component hops on).
    void ResetGrab();

    /// Ignores every touch from now on (the finish line was crossed); nothing undoes it.
    void LockInput();
    bool IsInputLocked() const { return _lockInput; }
    /// Stick, knob, decisions, dead zone and locks back to rest; the tap count stays.
    void Reset();

    // --- Area -------------------------------------------------------------------------
    /// The joystick area's size (its rectangle's size in canvas units when it has one, else pixels).
    const Engine::Math::Vec2& AreaSize() const { return _areaSize; }
    void SetAreaSize(const Engine::Math::Vec2& size) { _areaSize = size; }
    /// The knob's position relative to the area's centre, pixels.
    const Engine::Math::Vec2& KnobPosition() const { return _knob; }

    // --- Public fields the riding code reads --------------------------------------
    /// Raised on a double tap; the controller adds its stance switch.
    Core::HandlerList<> OnDoubleTapEvent;
    float DetectSmoothValue = 1.0f;
    float DetectDoubleTapDelaySeconds = 0.5f;
    Tricks::GrabCombination GrabCombo = Tricks::GrabCombination::None;
    bool AnyGrabPressed = false;
    bool IsGrabLeftPressed = false;
    VerticalAxis VerticalDragState = VerticalAxis::None;
    HorizontalAxis HorizontalDragState = HorizontalAxis::None;
    Player::Axis Axis = Player::Axis::None;
    bool LockVertical = false;
    bool LockHorizontal = false;
    bool IsDragForward = false;
    bool IsDragging = false;
    Engine::Math::Vec2 StickDirection{0.0f};

protected:
    // Until the UI manager opens screens, enabling the joystick's object is opening it.
    void OnEnable() override { Open(); }
    void OnDisable() override { Close(); }
    void OnDestroy() override;

private:
    void Process(const Engine::Math::Vec2& localPoint);
    /// A screen point in the joystick's area (from its rectangle when it has one).
    Engine::Math::Vec2 LocalOf(const Engine::Math::Vec2& screen);
    /// Moves the drawn knob to the knob position.
    void PlaceKnob();

    /// The knob image (a child with a RectTransform), or none.
    Engine::Core::Handle<Engine::Core::GameObject> _sticker;
    Engine::Math::Vec2 _areaSize{240.0f, 240.0f};
    Engine::Math::Vec2 _knob{0.0f};
    Engine::Math::Vec2 _startDrag{0.0f};
    int _clickCount = 0;
    double _doubleTapDelay = 0.0;
    bool _lockInput = false;
};

} // namespace Game::Player
