#pragma once
// Engine::Platform::Input — the game's one input service: pointers (touch and
// mouse), keyboard and gamepad actions, the back key, input scripts and
// recording. The UI toolkit queries and routes it; it knows nothing of
// GameObjects.
//
// Owned by the application for its whole life; main thread only. Attached to
// the EventPump, it sees every SDL event as it is polled; events are queued
// and applied in the frame loop's input phase (Update), after the events an
// input script has due in that frame. Live and scripted input go through the
// same InputEvent path, so a recording replays exactly. The back key stays
// BackKey's; scripted back-key presses are passed on to it (SetBackKey).
#include "engine/platform/BackKey.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/InputActions.h"
#include "engine/platform/InputPointers.h"
#include "engine/platform/InputScript.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Platform {

class Input {
public:
    /// The input the game reads (the game executable attaches it to its pump and loads its bindings).
    static Input& Main();

    /// Starts with the given key and gamepad bindings.
    explicit Input(InputBindings bindings = {});
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- Parts ---------------------------------------------------------------
    PointerInput& Pointers() { return _pointers; }
    const PointerInput& Pointers() const { return _pointers; }
    ActionInput& Actions() { return _actions; }
    const ActionInput& Actions() const { return _actions; }

    // --- Feeding ------------------------------------------------------------
    /// Starts listening to the pump's events; the pump must outlive this object.
    void Attach(EventPump& pump);
    /// Scripted Escape / back presses reach this BackKey as live ones do (null: none).
    void SetBackKey(BackKey* backKey) { _backKey = backKey; }
    /// The window's size in SDL window units and its drawable in pixels (they differ on high-DPI desktops).
    void SetScreenSize(Math::Vec2 windowSize, Math::Vec2 pixelSize);
    /// The drawable's size in pixels, the space of every pointer position.
    Math::Vec2 ScreenSize() const { return _pixelSize; }
    /// Translates an SDL event into input and queues it; returns whether it was an input event.
    bool HandleSdlEvent(const SDL_Event& event);
    /// Queues a raw event as if it had come from SDL.
    void Queue(const InputEvent& event);
    /// The input phase: starts a new frame, applies the script's due events, then the queued ones.
    void Update(double unscaledTime);
    /// The index of the frame the last Update started (0 for the first).
    std::uint64_t Frame() const { return _frame; }

    // --- Text entry ---------------------------------------------------------
    /// UTF-8 text typed since the last frame (the OS's text input, on-screen keyboards included).
    const std::string& TypedText() const { return _typed; }
    /// Queues typed text as if the OS had sent it (tests).
    void QueueText(std::string_view text) { _typedPending += text; }
    /// Asks the OS for text entry (shows the on-screen keyboard on phones) or ends it.
    void SetTextInputActive(bool active);

    // --- Game controllers ---------------------------------------------------
    /// Starts SDL's game controller support, so pads plugged in now or later
    /// drive the actions; false (logged) when SDL refuses.
    bool StartGamepads();
    /// Closes every pad and stops the support; call before SDL shuts down.
    void StopGamepads();

    // --- Scripts ------------------------------------------------------------
    /// Plays a script from the next Update on; frames and times count from that Update.
    void Play(InputScript script);
    /// Whether a script still has events to come.
    bool IsPlaying() const;
    /// A scene has become active (at the end of this frame): its first frame is the next Update.
    /// A script's scene markers wait for this (InputScript.h).
    void SceneStarted(std::string_view name);
    /// Starts recording every event applied from the next Update on.
    void StartRecording();
    /// Whether a recording is running.
    bool IsRecording() const { return _recording.has_value(); }
    /// Ends the recording and returns it (empty when none ran).
    InputScript StopRecording();

private:
    void Apply(const InputEvent& event, bool scripted);
    void Record(const InputEvent& event);
    Math::Vec2 WindowToPixels(float x, float y) const;
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instance);

    PointerInput _pointers;
    ActionInput _actions;
    Math::Vec2 _windowSize{1.0f};
    Math::Vec2 _pixelSize{1.0f};
    std::vector<InputEvent> _queue;
    std::string _typed;
    std::string _typedPending;
    BackKey* _backKey = nullptr;

    std::uint64_t _frame = 0;
    bool _started = false;
    double _time = 0.0;

    std::optional<InputScript> _script;
    std::size_t _scriptNext = 0;
    std::uint64_t _scriptStartFrame = 0;
    double _scriptStartTime = 0.0;
    bool _scriptPending = false;
    struct SceneStart {
        std::string Name;
        std::uint64_t FirstFrame = 0;
    };
    /// Scene starts since the script's last marker (or since Play), oldest first.
    std::vector<SceneStart> _sceneStarts;

    std::optional<InputScript> _recording;
    std::uint64_t _recordStartFrame = 0;
    bool _recordPending = false;

    std::array<SDL_GameController*, ActionInput::c_maxGamepads> _controllers{};
    bool _gamepadsStarted = false;
};

} // namespace Engine::Platform
