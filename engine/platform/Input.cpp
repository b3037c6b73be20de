/*
 * Gathers input from SDL and from scripts and applies it once per frame to the pointers and
 * actions. HandleSdlEvent translates SDL events and queues them; Update opens a new frame, plays
 * the script entries that are due, then applies the queue. Both sources go through Apply, which
 * also feeds the recording. An event has to be queued before the Update that should see it. Play
 * and StartRecording only set a pending flag, so their frame counts begin at the next Update.
 */
#include "engine/platform/Input.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Engine::Platform {

namespace {
// Live events of one frame; reserved so that polling never allocates.
constexpr std::size_t c_queueReserve = 256;

std::string SizeText(Math::Vec2 size)
{
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so the low end is
// clamped.
float AxisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }
} // namespace

Input& Input::Main()
{
    static Input input;
    return input;
}

Input::Input(InputBindings bindings) : _actions(std::move(bindings)) { _queue.reserve(c_queueReserve); }

// The object behind Main is destroyed at program exit, possibly after SDL_Quit; StopGamepads copes
// with that order.
Input::~Input() { StopGamepads(); }

// Repeated calls do nothing and return true. After a failure the flag stays false, so a later call
// tries again.
bool Input::StartGamepads()
{
    if (_gamepadsStarted)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Core::Log::Warning(std::string("(Input) no game controller support: ") + SDL_GetError());
        return false;
    }
    // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events.
    _gamepadsStarted = true;
    return true;
}

void Input::StopGamepads()
{
    // After SDL_Quit the controllers are gone already; closing them again would touch freed memory.
    if (_gamepadsStarted && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        for (SDL_GameController*& controller : _controllers) {
            if (controller)
                SDL_GameControllerClose(controller);
            controller = nullptr;
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Runs even when SDL is already shut down, so no stale controller pointers remain.
    _controllers.fill(nullptr);
    _gamepadsStarted = false;
}

void Input::SetScreenSize(Math::Vec2 windowSize, Math::Vec2 pixelSize)
{
    // At least 1 in each direction, because WindowToPixels divides by the window size and a size
    // of zero must not reach it.
    _windowSize = glm::max(windowSize, Math::Vec2(1.0f));
    _pixelSize = glm::max(pixelSize, Math::Vec2(1.0f));
}

// On a high-density screen the two sizes differ: with a 1280x720 window and 2560x1440 pixels,
// (100, 50) becomes (200, 100).
Math::Vec2 Input::WindowToPixels(float x, float y) const { return Math::Vec2(x, y) * (_pixelSize / _windowSize); }

// Returns true when the event belongs to input, even if it is then dropped, such as a key repeat
// or a synthesised copy. Nothing reaches the pointers or actions here; most events wait in the
// queue for Update, while text and controller opening are dealt with at once.
bool Input::HandleSdlEvent(const SDL_Event& sdl)
{
    InputEvent event;
    switch (sdl.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthesised mouse events; they are already
        // pointers of their own, so the copies would double every press.
        if (sdl.button.which == SDL_TOUCH_MOUSEID || sdl.button.button != SDL_BUTTON_LEFT)
            return sdl.button.which == SDL_TOUCH_MOUSEID;
        event.Kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp;
        event.Source = PointerSource::Mouse;
        event.Position = WindowToPixels(static_cast<float>(sdl.button.x), static_cast<float>(sdl.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (sdl.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        event.Kind = InputEventKind::PointerMove;
        event.Source = PointerSource::Mouse;
        event.Position = WindowToPixels(static_cast<float>(sdl.motion.x), static_cast<float>(sdl.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        // The reverse copy: mouse events echoed as touches (SDL_HINT_MOUSE_TOUCH_EVENTS).
        if (sdl.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return true;
        event.Kind = sdl.type == SDL_FINGERDOWN ? InputEventKind::PointerDown
                     : sdl.type == SDL_FINGERUP ? InputEventKind::PointerUp
                                                : InputEventKind::PointerMove;
        event.Source = PointerSource::Touch;
        event.Finger = static_cast<std::int64_t>(sdl.tfinger.fingerId);
        // Finger coordinates are normalised to the window.
        event.Position = Math::Vec2(sdl.tfinger.x, sdl.tfinger.y) * _pixelSize;
        break;
    case SDL_TEXTINPUT:
        // Text skips the event queue and collects here, since several text events may arrive in
        // one frame; Update hands it over as one string.
        _typedPending += sdl.text.text;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats carry no change of state, as the key is already down.
        if (sdl.key.repeat)
            return true;
        event.Kind = sdl.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
        event.Key = sdl.key.keysym.scancode;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        event.Kind = sdl.type == SDL_CONTROLLERBUTTONDOWN ? InputEventKind::ButtonDown : InputEventKind::ButtonUp;
        event.Pad = sdl.cbutton.which;
        event.Button = static_cast<SDL_GameControllerButton>(sdl.cbutton.button);
        break;
    case SDL_CONTROLLERAXISMOTION:
        event.Kind = InputEventKind::Axis;
        event.Pad = sdl.caxis.which;
        event.Axis = static_cast<SDL_GameControllerAxis>(sdl.caxis.axis);
        event.Value = AxisValue(sdl.caxis.value);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device SDL gives a device index, but for a removed one an instance id,
        // hence the different parameters of OpenController and CloseController.
        OpenController(sdl.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(sdl.cdevice.which);
        // Queued after the close, so the pad's earlier events in the queue are applied before its
        // state is removed.
        event.Kind = InputEventKind::PadRemoved;
        event.Pad = sdl.cdevice.which;
        break;
    case SDL_WINDOWEVENT:
        if (sdl.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
            return false;
        // Releases that happen while another window has the focus may never arrive, so everything
        // held is let go.
        event.Kind = InputEventKind::Cancel;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        // A finger on the glass when the app leaves never sends its up.
        event.Kind = InputEventKind::Cancel;
        break;
    default:
        return false;
    }
    Queue(event);
    return true;
}

void Input::SetTextInputActive(bool active)
{
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Input::Attach(EventPump& pump)
{
    pump.AddHandler([this](const SDL_Event& event) { HandleSdlEvent(event); });
}

void Input::Queue(const InputEvent& event) { _queue.push_back(event); }

// Call once per frame, after the pump has delivered its events. The order matters: per-frame state
// is reset first, then script entries are applied, then live events, so a live event has the last
// word when both change the same control.
void Input::Update(double unscaledTime)
{
    // The first Update is frame 0, and SceneStarted relies on this numbering.
    _frame = _started ? _frame + 1 : 0;
    _started = true;
    _time = unscaledTime;
    _pointers.BeginFrame();
    _actions.BeginFrame();
    _typed = std::move(_typedPending);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    _typedPending.clear();
    if (_scriptPending) {
        _scriptPending = false;
        // Frame and time zero of the script are those of the first Update after Play, however long
        // before it Play was called.
        _scriptStartFrame = _frame;
        _scriptStartTime = _time;
        if (_script->Screen && *_script->Screen != _pixelSize) {
            Core::Log::Warning("(Input) the input script was recorded at " + SizeText(*_script->Screen) +
                               " and plays at " + SizeText(_pixelSize) + "; its positions are not scaled");
        }
    }
    if (_recordPending) {
        _recordPending = false;
        _recordStartFrame = _frame;
        // The screen as the first recorded frame saw it.
        _recording->Screen = _pixelSize;
    }

    if (_script) {
        const std::uint64_t frame = _frame - _scriptStartFrame;
        const double time = _time - _scriptStartTime;
        const auto& entries = _script->Entries;
        std::uint64_t scriptFrame = frame;
        double scriptTime = time;
        // Plays entries in list order and stops at the first one not yet due, so later entries
        // wait behind it. With a start at frame 10, an entry for frame 3 is applied in frame 13.
        // If time jumps ahead, all entries passed over are applied in this one Update.
        while (_scriptNext < entries.size()) {
            const InputScriptEntry& entry = entries[_scriptNext];
            if (_script->ByTime ? entry.Time > scriptTime : entry.Frame > scriptFrame)
                break;
            if (entry.Event.Kind == InputEventKind::SceneStart) {
                // A marker without a scene name accepts the oldest recorded start; a named one
                // skips starts of other scenes.
                const auto start = std::find_if(_sceneStarts.begin(), _sceneStarts.end(), [&](const SceneStart& s) {
                    return entry.Scene.empty() || s.Name == entry.Scene;
                });
                if (start == _sceneStarts.end())
                    break; // not started yet: the script waits
                // What follows counts from the scene's first frame (this one, or an earlier one).
                _scriptStartFrame = start->FirstFrame;
                // Frames count from the scene's first frame, but time counts from now. If the
                // scene began at frame 100 and the marker is reached at 103, scriptFrame becomes 3
                // and entries for frames 0 to 3 are due at once, while scriptTime restarts at 0.
                _scriptStartTime = _time;
                // Removes the matched start and the older ones, so a later marker needs a scene
                // that started after this one.
                _sceneStarts.erase(_sceneStarts.begin(), start + 1);
                scriptFrame = _frame - _scriptStartFrame;
                scriptTime = 0.0;
                ++_scriptNext;
                continue;
            }
            Apply(entry.Event, true);
            ++_scriptNext;
        }
    }
    for (const InputEvent& event : _queue)
        Apply(event, false);
    _queue.clear();
}

// The common path for live and scripted events, so a replay can itself be recorded.
void Input::Apply(const InputEvent& event, bool scripted)
{
    const bool recording = _recording && !_recordPending;
    // Other events are recorded before they act, while a finger being lifted can still be looked
    // up by Record. A press is recorded below, after Press, because its pointer id does not exist
    // earlier.
    if (recording && event.Kind != InputEventKind::PointerDown)
        Record(event);
    switch (event.Kind) {
    case InputEventKind::PointerDown: {
        const PointerId id = _pointers.Press(event.Source, event.Finger, event.Position);
        // A press that got no pointer is left out of the recording.
        if (recording && id != c_noPointer) {
            InputEvent recorded = event;
            recorded.Finger = id;
            Record(recorded);
        }
        break;
    }
    case InputEventKind::PointerMove:
        _pointers.Move(event.Source, event.Finger, event.Position);
        break;
    case InputEventKind::PointerUp:
        _pointers.Release(event.Source, event.Finger, event.Position);
        break;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        _actions.SetKey(event.Key, event.Kind == InputEventKind::KeyDown);
        // Scripted keys never pass through the pump, so a matching SDL event is built for BackKey,
        // which ignores keys that are not its own.
        if (scripted && _backKey) {
            // Live back presses reach BackKey straight from the pump.
            SDL_Event key{};
            key.type = event.Kind == InputEventKind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            key.key.keysym.scancode = event.Key;
            // Without video SDL has no key map, so name Escape's key code here.
            key.key.keysym.sym = event.Key == SDL_SCANCODE_ESCAPE ? SDLK_ESCAPE : SDL_GetKeyFromScancode(event.Key);
            _backKey->Handle(key);
        }
        break;
    case InputEventKind::ButtonDown:
    case InputEventKind::ButtonUp:
        _actions.SetGamepadButton(event.Pad, event.Button, event.Kind == InputEventKind::ButtonDown);
        break;
    case InputEventKind::Axis:
        _actions.SetGamepadAxis(event.Pad, event.Axis, event.Value);
        break;
    case InputEventKind::PadRemoved:
        _actions.RemoveGamepad(event.Pad);
        break;
    case InputEventKind::Cancel:
        _pointers.CancelAll();
        _actions.ReleaseAll();
        break;
    case InputEventKind::SceneStart:
        break; // a marker, handled by Update
    }
}

void Input::Record(const InputEvent& event)
{
    // A hovering mouse changes nothing a replay needs; leaving it out keeps
    // recordings small.
    if (event.Kind == InputEventKind::PointerMove && event.Source == PointerSource::Mouse &&
        !_pointers.Find(c_mousePointerId)->IsDown)
        return;
    // Keys SDL has no name for could not be read back.
    if ((event.Kind == InputEventKind::KeyDown || event.Kind == InputEventKind::KeyUp) &&
        SDL_GetScancodeName(event.Key)[0] == '\0')
        return;
    // Changes are made to a copy, because Apply still needs the device's own finger id.
    InputEvent recorded = event;
    if (event.Source == PointerSource::Touch &&
        (event.Kind == InputEventKind::PointerMove || event.Kind == InputEventKind::PointerUp)) {
        // Device finger ids are arbitrary (large on X11); the pointer id is
        // small, and a replay of the same presses hands out the same ids.
        recorded.Finger = _pointers.IdOf(PointerSource::Touch, event.Finger);
        if (recorded.Finger == c_noPointer)
            return;
    }
    // Stored relative to the first recorded frame: with recording begun at frame 200, an event in
    // frame 215 is stored as 15. The time stays 0.0.
    _recording->Entries.push_back({_frame - _recordStartFrame, 0.0, recorded, {}});
}

// Replaces a script already playing. Earlier scene starts are forgotten, so a scene the script
// waits for has to start after this call.
void Input::Play(InputScript script)
{
    _script = std::move(script);
    _scriptNext = 0;
    _scriptPending = true;
    _sceneStarts.clear();
}

void Input::SceneStarted(std::string_view name)
{
    // Starts matter only while entries remain, so none are kept otherwise.
    if (!_script || _scriptNext >= _script->Entries.size())
        return;
    // Bounded: a script that never reaches its marker must not grow this without end.
    constexpr std::size_t c_kept = 64;
    if (_sceneStarts.size() >= c_kept)
        _sceneStarts.erase(_sceneStarts.begin());
    // The scene's first frame is the next Update: after frame 41 it is 42, and before the first
    // Update it is 0.
    _sceneStarts.push_back({std::string(name), _started ? _frame + 1 : 0});
}

// Also true while the script waits at a scene marker; an empty script never counts as playing.
bool Input::IsPlaying() const { return _script && _scriptNext < _script->Entries.size(); }

// Discards a recording already under way. Until the next Update clears the flag, Apply records
// nothing.
void Input::StartRecording()
{
    _recording = InputScript{};
    _recordPending = true;
}

// Gives an empty script when nothing was being recorded. Stopping before the next Update gives one
// without entries or a screen size.
InputScript Input::StopRecording()
{
    InputScript result = _recording ? std::move(*_recording) : InputScript{};
    _recording.reset();
    _recordPending = false;
    return result;
}

void Input::OpenController(int deviceIndex)
{
    if (!_gamepadsStarted || !SDL_IsGameController(deviceIndex))
        return;
    // Takes the first free slot; with all slots in use, the new pad is not opened.
    for (SDL_GameController*& slot : _controllers) {
        if (!slot) {
            slot = SDL_GameControllerOpen(deviceIndex);
            if (!slot)
                Core::Log::Warning(std::string("(Input) cannot open game controller: ") + SDL_GetError());
            else
                Core::Log::Info(std::string("(Input) game controller: ") + SDL_GameControllerName(slot));
            return;
        }
    }
}

void Input::CloseController(std::int32_t instance)
{
    for (SDL_GameController*& slot : _controllers) {
        // An open pad is found by its instance id, since device indices shift as pads come and go.
        // A pad that was never opened matches no slot.
        if (slot && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) == instance) {
            SDL_GameControllerClose(slot);
            slot = nullptr;
        }
    }
}

} // namespace Engine::Platform
