/*
 * Turns timelines of raw input events into InputScript values and back into JSON text. FromJson
 * settles each entry's due frame or time and the order between entries, then hands the same object
 * to ReadEvent, which picks the fields to read by event type. ToText runs the other way, through
 * EventText for each entry, and writes the fields ReadEvent expects, so a new event type or field
 * has to be added on both sides. Both directions share one table of type names. Bad data ends the
 * read through InputJson::Fail, which names the offending node, so a script is never returned half
 * read.
 */
#include "engine/platform/InputScript.h"

#include "engine/data/JsonText.h"

#include <array>
#include <limits>
#include <utility>

namespace Engine::Platform {

namespace {
using InputJson::Node;

// The one mapping between kinds and their "type" text, searched in both directions: KindName by
// kind, ReadKind by name. Each kind and each name must appear once, because both searches stop at
// the first match. A new InputEventKind needs a row here and a larger array size. Changing a name
// makes files already saved with the old one unreadable.
constexpr std::array<std::pair<InputEventKind, std::string_view>, 11> c_kindNames{{
    {InputEventKind::PointerDown, "pointerDown"},
    {InputEventKind::PointerMove, "pointerMove"},
    {InputEventKind::PointerUp, "pointerUp"},
    {InputEventKind::KeyDown, "keyDown"},
    {InputEventKind::KeyUp, "keyUp"},
    {InputEventKind::ButtonDown, "buttonDown"},
    {InputEventKind::ButtonUp, "buttonUp"},
    {InputEventKind::Axis, "axis"},
    {InputEventKind::PadRemoved, "padRemoved"},
    {InputEventKind::Cancel, "cancel"},
    {InputEventKind::SceneStart, "scene"},
}};

// Scripts are hand-written or recorded; a finger number this high is a typo.
constexpr std::int64_t c_maxFinger = 1000;
// Coordinates far off any screen are a broken file, not a gesture.
constexpr double c_maxCoordinate = 1.0e6;

std::string_view KindName(InputEventKind kind)
{
    for (const auto& [candidate, name] : c_kindNames)
        if (candidate == kind)
            return name;
    // Reached only for a kind without a row in the table; every enumerator has one today.
    return "cancel";
}

bool IsPointer(InputEventKind kind)
{
    return kind == InputEventKind::PointerDown || kind == InputEventKind::PointerMove ||
           kind == InputEventKind::PointerUp;
}

// Looks the "type" text up by exact, case-sensitive comparison, so "KeyDown" is refused where
// "keyDown" is accepted.
InputEventKind ReadKind(const Node& object)
{
    const Node type = InputJson::Required(object, "type");
    const std::string name = InputJson::String(type);
    for (const auto& [kind, candidate] : c_kindNames)
        if (candidate == name)
            return kind;
    // Built from the table, so the message lists new types without further edits. Fail does not
    // return, which is why no value follows it.
    std::string list;
    for (const auto& entry : c_kindNames)
        list += (list.empty() ? "" : ", ") + std::string(entry.second);
    InputJson::Fail(type, "unknown event type '" + name + "' (expected one of: " + list + ")");
}

// A missing "pad" means controller 0; a present one must be an integer from 0 to the largest
// 32-bit value, so the cast cannot overflow.
std::int32_t ReadPad(const Node& object)
{
    const std::optional<Node> found = object.Find("pad");
    if (!found)
        return 0;
    return static_cast<std::int32_t>(InputJson::Integer(*found, 0, std::numeric_limits<std::int32_t>::max()));
}

// Fills only the fields that belong to the event's kind and leaves the others at their defaults.
// That matters for the defaulted operator==, which compares all fields, used or not.
InputEvent ReadEvent(const Node& object)
{
    InputEvent event;
    event.Kind = ReadKind(object);
    switch (event.Kind) {
    case InputEventKind::PointerDown:
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp: {
        // "frame" and "time" stand in each of these lists because they sit in the same object,
        // although FromJson is what reads them.
        InputJson::OnlyMembers(object, {"frame", "time", "type", "pointer", "x", "y"});
        const Node pointer = InputJson::Required(object, "pointer");
        // The JSON type picks the source: a string must be exactly "mouse", while anything else is
        // read as a finger number from 0 to c_maxFinger. A quoted "0" is therefore an error, not
        // finger 0.
        if (pointer.Value().is_string()) {
            if (pointer.AsString() != "mouse")
                InputJson::Fail(pointer, "expected \"mouse\" or a finger number");
            event.Source = PointerSource::Mouse;
        } else {
            event.Source = PointerSource::Touch;
            event.Finger = InputJson::Integer(pointer, 0, c_maxFinger);
        }
        // Narrowing to float keeps whole pixels exact, since floats hold every integer up to
        // 16777216 and the limit is 1000000.
        event.Position.x = static_cast<float>(
            InputJson::NumberIn(InputJson::Required(object, "x"), -c_maxCoordinate, c_maxCoordinate));
        event.Position.y = static_cast<float>(
            InputJson::NumberIn(InputJson::Required(object, "y"), -c_maxCoordinate, c_maxCoordinate));
        break;
    }
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        InputJson::OnlyMembers(object, {"frame", "time", "type", "key"});
        event.Key = InputJson::Key(InputJson::Required(object, "key"));
        break;
    case InputEventKind::ButtonDown:
    case InputEventKind::ButtonUp:
        InputJson::OnlyMembers(object, {"frame", "time", "type", "button", "pad"});
        event.Button = InputJson::Button(InputJson::Required(object, "button"));
        event.Pad = ReadPad(object);
        break;
    case InputEventKind::Axis:
        InputJson::OnlyMembers(object, {"frame", "time", "type", "axis", "value", "pad"});
        event.Axis = InputJson::Axis(InputJson::Required(object, "axis"));
        event.Value = static_cast<float>(InputJson::NumberIn(InputJson::Required(object, "value"), -1, 1));
        event.Pad = ReadPad(object);
        break;
    case InputEventKind::PadRemoved:
        InputJson::OnlyMembers(object, {"frame", "time", "type", "pad"});
        event.Pad = ReadPad(object);
        break;
    case InputEventKind::Cancel:
        InputJson::OnlyMembers(object, {"frame", "time", "type"});
        break;
    case InputEventKind::SceneStart:
        // The scene name is allowed here but stored by FromJson, because it belongs to the entry
        // and not to the InputEvent.
        InputJson::OnlyMembers(object, {"frame", "time", "type", "scene"});
        break;
    }
    return event;
}

// One event as one line of JSON text.
std::string EventText(const InputScriptEntry& entry, bool byTime)
{
    std::string text = "{";
    auto name = [&text](std::string_view key) {
        // Before the first member the text is just "{", one character long, so no comma is
        // written; from the second member on the text is longer and gets one.
        if (text.size() > 1)
            text += ", ";
        Engine::Data::AppendJsonString(text, key);
        text += ": ";
    };
    auto string = [&](std::string_view key, std::string_view value) {
        name(key);
        Engine::Data::AppendJsonString(text, value);
    };
    auto number = [&](std::string_view key, double value) {
        name(key);
        Engine::Data::AppendJsonNumber(text, value);
    };
    // Whole numbers skip the double path, which could not hold every 64-bit value above 2^53
    // exactly.
    auto integer = [&](std::string_view key, std::int64_t value) {
        name(key);
        text += std::to_string(value);
    };
    // Exactly one clock is written, as FromJson demands. The choice comes from the script, so the
    // entry's other clock value is not saved.
    if (byTime)
        number("time", entry.Time);
    else
        integer("frame", static_cast<std::int64_t>(entry.Frame));
    const InputEvent& event = entry.Event;
    string("type", KindName(event.Kind));
    if (IsPointer(event.Kind)) {
        if (event.Source == PointerSource::Mouse)
            string("pointer", "mouse");
        else
            integer("pointer", event.Finger);
        // Floats widen to doubles exactly and the number is written as the
        // shortest text that reads back to the same double, so a recording
        // replays the very same positions.
        number("x", static_cast<double>(event.Position.x));
        number("y", static_cast<double>(event.Position.y));
    } else if (event.Kind == InputEventKind::KeyDown || event.Kind == InputEventKind::KeyUp) {
        string("key", SDL_GetScancodeName(event.Key));
    } else if (event.Kind == InputEventKind::ButtonDown || event.Kind == InputEventKind::ButtonUp) {
        string("button", SDL_GameControllerGetStringForButton(event.Button));
        integer("pad", event.Pad);
    } else if (event.Kind == InputEventKind::Axis) {
        string("axis", SDL_GameControllerGetStringForAxis(event.Axis));
        number("value", static_cast<double>(event.Value));
        integer("pad", event.Pad);
    } else if (event.Kind == InputEventKind::PadRemoved) {
        // The pad is written even when it is 0; the default in ReadPad serves files that leave it
        // out.
        integer("pad", event.Pad);
    } else if (event.Kind == InputEventKind::SceneStart && !entry.Scene.empty()) {
        // A marker without a name omits the member, and reading it back leaves Scene empty again,
        // which means any scene.
        string("scene", entry.Scene);
    }
    return text + "}";
}
} // namespace

InputScript InputScript::FromJson(const Node& json)
{
    InputJson::OnlyMembers(InputJson::Object(json), {"screen", "events"});
    InputScript script;

    // The size is optional and stays unset when absent. Both sides are integers from 1 to 65536,
    // which float holds exactly, so ToText can print them back unchanged.
    if (const std::optional<Node> screen = json.Find("screen")) {
        InputJson::OnlyMembers(InputJson::Object(*screen), {"width", "height"});
        script.Screen =
            Math::Vec2(static_cast<float>(InputJson::Integer(InputJson::Required(*screen, "width"), 1, 65536)),
                       static_cast<float>(InputJson::Integer(InputJson::Required(*screen, "height"), 1, 65536)));
    }

    const std::vector<Node> events = InputJson::Array(InputJson::Required(json, "events")).AsArray();
    script.Entries.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Node& object = InputJson::Object(events[i]);
        InputScriptEntry entry;
        const std::optional<Node> frame = object.Find("frame");
        const std::optional<Node> time = object.Find("time");
        const bool hasFrame = frame.has_value();
        const bool hasTime = time.has_value();
        // Equal flags mean that both clocks are given or neither is, and both cases are errors.
        if (hasFrame == hasTime)
            InputJson::Fail(object, "needs exactly one of \"frame\" or \"time\"");
        // The first event fixes the clock for the whole file; later ones must match it. With no
        // events ByTime keeps its default, false.
        if (i == 0)
            script.ByTime = hasTime;
        else if (hasTime != script.ByTime)
            InputJson::Fail(object, std::string("uses \"") + (hasTime ? "time" : "frame") + "\" but events[0] uses \"" +
                                        (script.ByTime ? "time" : "frame") + "\"; one file uses one clock");
        if (hasFrame)
            entry.Frame =
                static_cast<std::uint64_t>(InputJson::Integer(*frame, 0, std::numeric_limits<std::int64_t>::max()));
        else
            entry.Time = InputJson::NumberIn(*time, 0.0, 1.0e9);
        // A scene marker restarts the count: what follows it counts from that scene's first frame.
        if (!script.Entries.empty() && script.Entries.back().Event.Kind != InputEventKind::SceneStart) {
            const InputScriptEntry& previous = script.Entries.back();
            // Equal values pass, so several events can share a frame and keep their file order.
            // Frames 5, 5, 8 are accepted and 5, 3 fails. After a scene marker at frame 40 an
            // event at frame 1 is fine, because the check is skipped when the previous entry is a
            // marker. The marker itself is still checked against the entry before it.
            if (hasFrame ? entry.Frame < previous.Frame : entry.Time < previous.Time)
                InputJson::Fail(hasFrame ? *frame : *time,
                                "goes back in time (events must be in non-decreasing order)");
        }
        // Read after the clock checks, so an event with both faults reports its timing first.
        entry.Event = ReadEvent(object);
        if (entry.Event.Kind == InputEventKind::SceneStart) {
            if (const std::optional<Node> scene = object.Find("scene"))
                entry.Scene = InputJson::String(*scene);
        }
        script.Entries.push_back(std::move(entry));
    }
    return script;
}

// Differs from Load only in where the document comes from; both end in the same ReadAs call. The
// fileName serves error messages and is not opened.
InputScript InputScript::Parse(std::string_view text, std::string fileName)
{
    return Engine::Data::ReadAs<InputScript>(Engine::Data::ParseJsonFile(std::string(text), std::move(fileName)));
}

InputScript InputScript::Load(const std::string& path)
{
    return Engine::Data::ReadAs<InputScript>(InputJson::ReadFile(path));
}

std::string InputScript::ToText() const
{
    // One event a line: recordings stay readable and diff well.
    std::string text = "{\n";
    if (Screen)
        text += "  \"screen\": {\"width\": " + std::to_string(static_cast<int>(Screen->x)) +
                ", \"height\": " + std::to_string(static_cast<int>(Screen->y)) + "},\n";
    text += "  \"events\": [";
    for (std::size_t i = 0; i < Entries.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + EventText(Entries[i], ByTime);
    // An empty script closes its bracket on the same line, giving "events": [], while a filled one
    // puts it on a line of its own.
    text += Entries.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

void InputScript::Save(const std::string& path) const { InputJson::WriteFile(path, ToText()); }

} // namespace Engine::Platform
