/*
 * Connects pointers, keys, focus, tweens and canvas layout to the frame loop. In the input phase
 * it brings the layout up to date, routes the frame's pointer events to widgets and then moves the
 * focus; after the updates it steps the tweens and lays out again. Widgets are named to the
 * pointer tracker by ids packed from their handles, so an id can outlive its widget and is
 * resolved again for each event. Canvases and selectables are held as plain pointers, which the
 * component callbacks must remove before the objects go. The frame number of the last layout
 * decides whether a hit test needs a new one.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/HandleTable.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/BackKey.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::UI {

namespace {
UISystem* g_current = nullptr;

// Indices into the key arrays in Navigate and into _navDown; the order must match the initialiser
// of down there.
enum NavKey { c_navUp, c_navDown, c_navLeft, c_navRight, c_navSubmit, c_navBack };

// Text without a leading number gives 1, and so do "inf" and "nan", which from_chars accepts.
// Trailing text is ignored, so "1.2x" gives 1.2. The range is left to the caller.
float ParseScale(const std::string& text)
{
    float value = 1.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 1.0f;
    return value;
}

Math::Vec2 Centre(const Render::UiRect& rect) { return {rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f}; }
} // namespace

UISystem::UISystem(Core::World& world, Platform::Input& input) : _world(world), _input(input)
{
    // Systems form a chain through _previous, so destroying the latest one makes the one before it
    // current again.
    _previous = g_current;
    g_current = this;
    if (const auto stored = Core::StoredSettings::Main().GetString(c_uiScaleKey))
        _uiScale = std::clamp(ParseScale(*stored), c_minUiScale, c_maxUiScale);
    _input.Pointers().SetHitTester([this](Math::Vec2 point) { return HitTest(point); });
    _world.AddSystem(*this);
    // Canvases and widgets enabled before the system existed.
    for (Canvas* canvas : _world.FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled())
            _canvases.push_back(canvas);
    for (Selectable* selectable : _world.FindObjectsOfType<Selectable>())
        if (selectable->IsActiveAndEnabled())
            AddSelectable(*selectable);
}

UISystem::~UISystem()
{
    _world.RemoveSystem(*this);
    _input.Pointers().SetHitTester(nullptr);
    if (g_current == this)
        g_current = _previous;
}

UISystem* UISystem::Current() { return g_current; }

Math::Vec2 UISystem::ScreenSize() const
{
    // Both sides must be positive to count as set; {800, 0} still yields the input's size.
    if (_screen.x > 0.0f && _screen.y > 0.0f)
        return _screen;
    return _input.ScreenSize();
}

void UISystem::SetUiScale(float scale)
{
    // NaN has to be caught before the clamp, which would let it through. A scale of 2 becomes 1.5.
    _uiScale = std::clamp(std::isfinite(scale) ? scale : 1.0f, c_minUiScale, c_maxUiScale);
    char text[32];
    // Writes the shortest text that reads back as the same float, independent of the locale, to
    // match ParseScale.
    const auto result = std::to_chars(text, text + sizeof(text), _uiScale);
    Core::StoredSettings::Main().SetString(c_uiScaleKey, std::string(text, result.ptr));
    // Matches no frame count, so the next hit test lays out with the new scale.
    _laidOutFrame = ~0ull;
}

void UISystem::LayOutAll()
{
    const Math::Vec2 screen = ScreenSize();
    for (Canvas* canvas : _canvases)
        if (canvas->IsRoot())
            canvas->LayOut(screen, _uiScale);
    // Later hit tests in this frame reuse this layout unless something resets the mark.
    _laidOutFrame = _world.GetClock().FrameCount();
}

void UISystem::EnsureLaidOut()
{
    // Objects may have been destroyed or changed since the last layout (at
    // the end of the last frame): hits must not see stale rectangles.
    if (_laidOutFrame != _world.GetClock().FrameCount())
        LayOutAll();
}

Platform::ReceiverId UISystem::ReceiverOf(const Core::Component& component)
{
    const Core::HandleId id = component.GetHandleId();
    // Index in the high half, generation in the low half: index 3 with generation 2 gives
    // 0x300000002. Resolve splits it the same way.
    return (static_cast<std::uint64_t>(id.Index) << 32) | id.Generation;
}

Core::Component* UISystem::Resolve(Platform::ReceiverId receiver)
{
    if (receiver == Platform::c_noReceiver)
        return nullptr;
    const Core::HandleId id{static_cast<std::uint32_t>(receiver >> 32), static_cast<std::uint32_t>(receiver)};
    return dynamic_cast<Core::Component*>(Core::Detail::HandleTable::Resolve(id));
}

Platform::ReceiverId UISystem::HitTest(Math::Vec2 point)
{
    EnsureLaidOut();
    Canvas::Hit best;
    for (Canvas* canvas : _canvases) {
        if (!canvas->IsRoot())
            continue;
        const Canvas::Hit hit = canvas->HitTest(point);
        // Later canvases of the same order draw on top, as in the batch.
        if (hit.Blocked && (!best.Blocked || hit.SortOrder >= best.SortOrder))
            best = hit;
    }
    // A hit can block without having a handler; the press is then swallowed and no canvas behind
    // gets it.
    return best.HandlerComponent ? ReceiverOf(*best.HandlerComponent) : Platform::c_noReceiver;
}

// The search starts at the parent, so other components on the same object are not asked, and the
// nearest ancestor that takes drags wins.
IPointerHandler* UISystem::DragTakerAbove(Core::Component& component)
{
    for (Core::Transform* t = component.GetTransform().Parent(); t; t = t->Parent()) {
        Core::GameObject& object = t->GetGameObject();
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            Core::Component& candidate = object.ComponentAt(i);
            auto* handler = dynamic_cast<IPointerHandler*>(&candidate);
            if (handler && candidate.IsActiveAndEnabled() && handler->HandlesDrag())
                return handler;
        }
    }
    return nullptr;
}

// Sends one event to the widget that holds its pointer. Down records the holder and Up removes it;
// the events between follow the record rather than the event's own receiver, because a scroll list
// may have taken the pointer over earlier in the same batch. Click goes by the receiver it
// carries.
void UISystem::Route(const Platform::PointerEvent& event)
{
    using Platform::PointerEventType;
    Platform::ReceiverId receiver = event.Receiver;
    if (event.Type != PointerEventType::Down && event.Type != PointerEventType::Click) {
        if (const auto found = _captured.find(event.Pointer); found != _captured.end())
            receiver = found->second;
    }
    if (event.Type == PointerEventType::Down) {
        _captured[event.Pointer] = receiver;
        // Also ends the edit when the press hits nothing, since an empty receiver resolves to
        // null.
        if (InputField* editing = TextInput(); editing && Resolve(receiver) != editing)
            editing->EndEdit();
    }
    // Erased only after the holder was looked up above, so the release itself still reaches it.
    if (event.Type == PointerEventType::Up)
        _captured.erase(event.Pointer);

    // A widget destroyed since the press resolves to null, which the cast passes on, and the event
    // is dropped.
    Core::Component* component = Resolve(receiver);
    auto* handler = dynamic_cast<IPointerHandler*>(component);
    if (!handler)
        return;
    // A release reaches a living widget even when it has been disabled meanwhile.
    if (event.Type != PointerEventType::Up && !component->IsActiveAndEnabled())
        return;
    switch (event.Type) {
    case PointerEventType::Down:
        handler->OnPointerDown(event);
        break;
    case PointerEventType::Up:
        handler->OnPointerUp(event);
        break;
    case PointerEventType::Click:
        handler->OnPointerClick(event);
        break;
    case PointerEventType::Drag:
        if (!handler->HandlesDrag()) {
            // Without a taker the pressed widget keeps the pointer, and the next drag event
            // searches again.
            IPointerHandler* taker = DragTakerAbove(*component);
            if (!taker)
                return;
            // The scroll list takes the finger over: the button lets go without a click.
            Platform::PointerEvent cancel = event;
            cancel.Type = PointerEventType::Up;
            cancel.Cancelled = true;
            handler->OnPointerUp(cancel);
            // The cast back holds because DragTakerAbove found the handler on a Component.
            const Platform::ReceiverId takerId = ReceiverOf(dynamic_cast<Core::Component&>(*taker));
            _captured[event.Pointer] = takerId;
            // Both records must change: _captured redirects events already copied for this frame,
            // the tracker those still to come.
            _input.Pointers().SetCapture(event.Pointer, takerId);
            Platform::PointerEvent down = event;
            down.Type = PointerEventType::Down;
            down.Receiver = takerId;
            taker->OnPointerDown(down);
            // The taker gets the original event after its press, so the movement that caused the
            // handover is not lost.
            taker->OnDrag(event);
            return;
        }
        handler->OnDrag(event);
        break;
    }
}

void UISystem::OnInput()
{
    EnsureLaidOut();
    // Copied: a handler may open a screen whose widgets react to later events.
    const std::vector<Platform::PointerEvent> events = _input.Pointers().Events();
    for (const Platform::PointerEvent& event : events)
        Route(event);
    // Runs after the pointer events, so focus moves see the widgets as those handlers left them.
    Navigate();
}

void UISystem::Navigate()
{
    const Platform::ActionInput& actions = _input.Actions();
    const std::array<bool, 6> down{
        actions.IsKeyDown(SDL_SCANCODE_UP) || actions.IsGamepadButtonDown(SDL_CONTROLLER_BUTTON_DPAD_UP),
        actions.IsKeyDown(SDL_SCANCODE_DOWN) || actions.IsGamepadButtonDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
        actions.IsKeyDown(SDL_SCANCODE_LEFT) || actions.IsGamepadButtonDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
        actions.IsKeyDown(SDL_SCANCODE_RIGHT) || actions.IsGamepadButtonDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
        actions.IsKeyDown(SDL_SCANCODE_RETURN) || actions.IsKeyDown(SDL_SCANCODE_KP_ENTER) ||
            actions.IsGamepadButtonDown(SDL_CONTROLLER_BUTTON_A),
        actions.IsGamepadButtonDown(SDL_CONTROLLER_BUTTON_B),
    };
    std::array<bool, 6> pressed{};
    for (std::size_t i = 0; i < down.size(); ++i) {
        // Only the change from up to down counts, so a key held for many frames moves the focus
        // once.
        pressed[i] = down[i] && !_navDown[i];
        _navDown[i] = down[i];
    }
    const bool backHeld = Platform::BackKey::Main().IsHeld();
    // Recomputed on each call, so a press is reported for one frame. The back key and button B
    // have separate edges: pressing B while Escape is held counts again.
    _backPressed = (backHeld && !_backWasHeld) || pressed[c_navBack];
    _backWasHeld = backHeld;

    // Screen y grows downwards, so up is negative. Two directions pressed together make two moves
    // in turn, and a submit in the same frame goes to the widget focused last.
    if (pressed[c_navUp])
        MoveFocus({0.0f, -1.0f});
    if (pressed[c_navDown])
        MoveFocus({0.0f, 1.0f});
    if (pressed[c_navLeft])
        MoveFocus({-1.0f, 0.0f});
    if (pressed[c_navRight])
        MoveFocus({1.0f, 0.0f});
    if (pressed[c_navSubmit]) {
        if (Selectable* focused = Focused())
            focused->OnSubmit();
    }
}

Selectable* UISystem::Focused() const
{
    Selectable* focused = _focused.Get();
    // A disabled widget is reported as unfocused, but the handle is kept, so it counts as focused
    // again once enabled.
    return focused && focused->IsActiveAndEnabled() ? focused : nullptr;
}

void UISystem::SetFocus(Selectable* selectable)
{
    if (Selectable* old = _focused.Get(); old && old != selectable)
        old->SetFocused(false);
    _focused = Core::Handle<Selectable>(selectable);
    if (selectable)
        selectable->SetFocused(true);
}

// Gives each reachable widget a score, lowest best, and focuses the winner. Equal scores go to the
// one registered first; with no candidate the focus stays where it is.
void UISystem::MoveFocus(Math::Vec2 direction)
{
    // Only widgets a finger could reach now: not hidden under a popup's veil.
    auto reachable = [this](Selectable& s) {
        if (!s.IsActiveAndEnabled() || !s.IsInteractable() || !s.Rect().IsLaidOut())
            return false;
        const Render::UiRect& rect = s.Rect().ScreenRect();
        if (rect.Empty())
            return false;
        // Tested at the centre alone: a widget covered there is out of reach even if its edges
        // show.
        return Resolve(HitTest(Centre(rect))) == &s;
    };
    Selectable* from = Focused();
    // When a popup now covers the focused widget, the search starts afresh instead of moving from
    // behind it.
    if (from && !reachable(*from))
        from = nullptr;
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* candidate : _selectables) {
        if (candidate == from || !reachable(*candidate))
            continue;
        const Math::Vec2 centre = Centre(candidate->Rect().ScreenRect());
        float score = 0.0f;
        if (from) {
            const Math::Vec2 offset = centre - Centre(from->Rect().ScreenRect());
            const float along = glm::dot(offset, direction);
            // Drops widgets behind or level with the current one; the half pixel keeps rounding
            // from making a neighbour in the same row count as above or below.
            if (along <= 0.5f)
                continue;
            // Distance off the line of movement. Moving right, an offset of {100, 0} scores 100,
            // while the nearer {60, 30} scores 60 + 2 * 30 = 120 and loses.
            const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
            // Straight ahead beats diagonal: sideways distance counts double.
            score = along + 2.0f * across;
        } else {
            // Nothing focused yet: start at the top-left widget.
            score = centre.y * 4.0f + centre.x;
        }
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    if (best)
        SetFocus(best);
}

void UISystem::SetTextInput(InputField* field)
{
    InputField* old = TextInput();
    if (old == field)
        return;
    // Replaced before the old field ends its edit, so TextInput no longer returns the old field
    // while EndEdit runs.
    _editing = Core::Handle<InputField>(field);
    if (old)
        old->EndEdit();
    _input.SetTextInputActive(field != nullptr);
}

InputField* UISystem::TextInput() const
{
    InputField* field = _editing.Get();
    return field && field->IsEditing() ? field : nullptr;
}

void UISystem::AddSelectable(Selectable& selectable)
{
    // Registering twice has no effect, so a widget picked up by the constructor may also add
    // itself.
    if (std::find(_selectables.begin(), _selectables.end(), &selectable) == _selectables.end())
        _selectables.push_back(&selectable);
}

void UISystem::RemoveSelectable(Selectable& selectable) { std::erase(_selectables, &selectable); }

void UISystem::OnAfterUpdates()
{
    const Core::Clock& clock = _world.GetClock();
    // Tweens go first, so that the rectangles they move are laid out in the same frame.
    _tweens.Step(clock.UnscaledDelta(), clock.Delta());
    LayOutAll();
}

void UISystem::OnComponentEnabled(Core::Component& component)
{
    if (auto* canvas = dynamic_cast<Canvas*>(&component))
        if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
            _canvases.push_back(canvas);
}

void UISystem::OnComponentDisabled(Core::Component& component)
{
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
        std::erase(_canvases, canvas);
        // Forces a new layout before the next hit test, even within this frame.
        _laidOutFrame = ~0ull;
    }
}

void UISystem::OnComponentDestroyed(Core::Component& component)
{
    // Destruction takes the same path as disabling, so no plain pointer to the canvas stays in the
    // list.
    OnComponentDisabled(component);
    if (auto* selectable = dynamic_cast<Selectable*>(&component))
        RemoveSelectable(*selectable);
}

} // namespace Engine::UI
