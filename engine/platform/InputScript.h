#pragma once
// Engine::Platform::InputScript — a timeline of raw input events (pointers,
// keys, gamepad) that drives the game exactly as live input does. Tests and
// benchmarks "play" with it; `--record FILE` writes the live input of a run in
// the same format and `--input-script FILE` plays one back. Main thread only.
//
// File format:
//   { "screen": { "width": 1280, "height": 720 },          (optional, informative)
//     "events": [ { "frame": 0, "type": "pointerDown", "pointer": 0, "x": 640, "y": 600 },
//                 { "time": 1.5, "type": "keyDown", "key": "Space" }, ... ] }
// Every event has either "frame" (the frame index, counted from 0) or "time"
// (seconds of unscaled time); one file uses one of the two. Events are in
// non-decreasing order (counting again from 0 after a scene marker). Types and their fields:
//   pointerDown, pointerMove, pointerUp: "pointer" ("mouse" or a finger number), "x", "y" (screen pixels)
//   keyDown, keyUp: "key" (SDL scancode name)
//   buttonDown, buttonUp: "button" (SDL controller button name), "pad" (optional, default 0)
//   axis: "axis" (SDL controller axis name), "value" (-1..1), "pad" (optional)
//   padRemoved: "pad" (optional); that controller's buttons and axes return to rest
//   cancel: releases every pointer, key and button (focus lost)
//   scene: "scene" (optional; none = any scene) — the script waits until that
//     scene becomes active (after the event's own frame or time is due), and
//     the events after it count their frames (or time) from that scene's
//     first frame. So one script can drive several scenes whose loads take a
//     varying number of frames: [..., {"frame": 40, "type": "scene", "scene":
//     "Level_1"}, {"frame": 1, "type": "keyDown", "key": "W"}, ...]. Only scene
//     starts after the previous marker (or after Play) count.
// Frame-indexed events replay bit-identically in headless runs; recordings use frames.
#include "engine/math/Types.h"
#include "engine/platform/InputJson.h"
#include "engine/platform/InputTypes.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform {

enum class InputEventKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    ButtonDown,
    ButtonUp,
    Axis,
    PadRemoved,
    Cancel,
    SceneStart, ///< a script's marker, never applied as input (see the file format)
};

/// One raw input event, as live input and scripts both feed it to Input.
struct InputEvent {
    InputEventKind Kind = InputEventKind::Cancel;
    PointerSource Source = PointerSource::Mouse;
    std::int64_t Finger = 0;   ///< touch only: which finger (stays the same from down to up)
    Math::Vec2 Position{0.0f}; ///< screen pixels
    SDL_Scancode Key = SDL_SCANCODE_UNKNOWN;
    std::int32_t Pad = 0;
    SDL_GameControllerButton Button = SDL_CONTROLLER_BUTTON_INVALID;
    SDL_GameControllerAxis Axis = SDL_CONTROLLER_AXIS_INVALID;
    float Value = 0.0f;

    bool operator==(const InputEvent&) const = default;
};

/// When an event of a script is due.
struct InputScriptEntry {
    std::uint64_t Frame = 0;
    double Time = 0.0;
    InputEvent Event;
    /// SceneStart only: the scene waited for ("" = any).
    std::string Scene = {};

    bool operator==(const InputScriptEntry&) const = default;
};

struct InputScript {
    bool ByTime = false; ///< entries are due by Time instead of Frame
    std::optional<Math::Vec2> Screen;
    std::vector<InputScriptEntry> Entries;

    /// Reads a script from a parsed document; errors name its file and the field.
    static InputScript FromJson(const InputJson::Node& json);
    /// Parses script text that came from fileName (for messages).
    static InputScript Parse(std::string_view text, std::string fileName);
    /// Loads a script file; throws InputDataError naming the file and the field.
    static InputScript Load(const std::string& path);
    /// The script as JSON text, in the file format above, one event a line.
    std::string ToText() const;
    /// Writes the script to a file; throws InputDataError when it cannot.
    void Save(const std::string& path) const;
};

} // namespace Engine::Platform
