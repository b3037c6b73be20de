#include "engine/platform/InputScript.h"

#include <array>
#include <limits>
#include <utility>

namespace Engine::Platform {

namespace {
using InputJson::Where;

constexpr std::array<std::pair<InputEventKind, std::string_view>, 10> c_kindNames{{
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
    return "cancel";
}

bool IsPointer(InputEventKind kind)
{
    return kind == InputEventKind::PointerDown || kind == InputEventKind::PointerMove
        || kind == InputEventKind::PointerUp;
}

InputEventKind ReadKind(const nlohmann::ordered_json& object, const Where& at)
{
    const std::string name = InputJson::String(InputJson::Required(object, at, "type"), at.Member("type"));
    for (const auto& [kind, candidate] : c_kindNames)
        if (candidate == name)
            return kind;
    std::string list;
    for (const auto& entry : c_kindNames)
        list += (list.empty() ? "" : ", ") + std::string(entry.second);
    InputJson::Fail(at.Member("type"), "unknown event type '" + name + "' (expected one of: " + list + ")");
}

std::int32_t ReadPad(const nlohmann::ordered_json& object, const Where& at)
{
    const auto found = object.find("pad");
    if (found == object.end())
        return 0;
    return static_cast<std::int32_t>(InputJson::Integer(*found, at.Member("pad"), 0, std::numeric_limits<std::int32_t>::max()));
}

InputEvent ReadEvent(const nlohmann::ordered_json& object, const Where& at)
{
    InputEvent event;
    event.Kind = ReadKind(object, at);
    switch (event.Kind) {
    case InputEventKind::PointerDown:
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp: {
        InputJson::OnlyMembers(object, at, {"frame", "time", "type", "pointer", "x", "y"});
        const auto& pointer = InputJson::Required(object, at, "pointer");
        if (pointer.is_string()) {
            if (pointer.get<std::string>() != "mouse")
                InputJson::Fail(at.Member("pointer"), "expected \"mouse\" or a finger number");
            event.Source = PointerSource::Mouse;
        } else {
            event.Source = PointerSource::Touch;
            event.Finger = InputJson::Integer(pointer, at.Member("pointer"), 0, c_maxFinger);
        }
        event.Position.x = static_cast<float>(
            InputJson::NumberIn(InputJson::Required(object, at, "x"), at.Member("x"), -c_maxCoordinate, c_maxCoordinate));
        event.Position.y = static_cast<float>(
            InputJson::NumberIn(InputJson::Required(object, at, "y"), at.Member("y"), -c_maxCoordinate, c_maxCoordinate));
        break;
    }
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        InputJson::OnlyMembers(object, at, {"frame", "time", "type", "key"});
        event.Key = InputJson::Key(InputJson::Required(object, at, "key"), at.Member("key"));
        break;
    case InputEventKind::ButtonDown:
    case InputEventKind::ButtonUp:
        InputJson::OnlyMembers(object, at, {"frame", "time", "type", "button", "pad"});
        event.Button = InputJson::Button(InputJson::Required(object, at, "button"), at.Member("button"));
        event.Pad = ReadPad(object, at);
        break;
    case InputEventKind::Axis:
        InputJson::OnlyMembers(object, at, {"frame", "time", "type", "axis", "value", "pad"});
        event.Axis = InputJson::Axis(InputJson::Required(object, at, "axis"), at.Member("axis"));
        event.Value = static_cast<float>(InputJson::NumberIn(InputJson::Required(object, at, "value"), at.Member("value"), -1, 1));
        event.Pad = ReadPad(object, at);
        break;
    case InputEventKind::PadRemoved:
        InputJson::OnlyMembers(object, at, {"frame", "time", "type", "pad"});
        event.Pad = ReadPad(object, at);
        break;
    case InputEventKind::Cancel:
        InputJson::OnlyMembers(object, at, {"frame", "time", "type"});
        break;
    }
    return event;
}
} // namespace

InputScript InputScript::FromJson(const nlohmann::ordered_json& json, std::string_view fileName)
{
    const Where root{fileName, {}};
    InputJson::OnlyMembers(InputJson::Object(json, root), root, {"screen", "events"});
    InputScript script;

    if (const auto screen = json.find("screen"); screen != json.end()) {
        const Where at = root.Member("screen");
        InputJson::OnlyMembers(InputJson::Object(*screen, at), at, {"width", "height"});
        script.Screen = Math::Vec2(
            static_cast<float>(InputJson::Integer(InputJson::Required(*screen, at, "width"), at.Member("width"), 1, 65536)),
            static_cast<float>(InputJson::Integer(InputJson::Required(*screen, at, "height"), at.Member("height"), 1, 65536)));
    }

    const Where eventsAt = root.Member("events");
    const auto& events = InputJson::Array(InputJson::Required(json, root, "events"), eventsAt);
    script.Entries.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Where at = eventsAt.Element(i);
        const auto& object = InputJson::Object(events[i], at);
        InputScriptEntry entry;
        const bool hasFrame = object.contains("frame");
        const bool hasTime = object.contains("time");
        if (hasFrame == hasTime)
            InputJson::Fail(at, "needs exactly one of \"frame\" or \"time\"");
        if (i == 0)
            script.ByTime = hasTime;
        else if (hasTime != script.ByTime)
            InputJson::Fail(at, std::string("uses \"") + (hasTime ? "time" : "frame") + "\" but events[0] uses \""
                                    + (script.ByTime ? "time" : "frame") + "\"; one file uses one clock");
        if (hasFrame)
            entry.Frame = static_cast<std::uint64_t>(InputJson::Integer(
                object["frame"], at.Member("frame"), 0, std::numeric_limits<std::int64_t>::max()));
        else
            entry.Time = InputJson::NumberIn(object["time"], at.Member("time"), 0.0, 1.0e9);
        if (!script.Entries.empty()) {
            const InputScriptEntry& previous = script.Entries.back();
            if (hasFrame ? entry.Frame < previous.Frame : entry.Time < previous.Time)
                InputJson::Fail(at.Member(hasFrame ? "frame" : "time"),
                                "goes back in time (events must be in non-decreasing order)");
        }
        entry.Event = ReadEvent(object, at);
        script.Entries.push_back(entry);
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) { return FromJson(InputJson::ReadFile(path), path); }

nlohmann::ordered_json InputScript::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (Screen)
        json["screen"] = {{"width", static_cast<int>(Screen->x)}, {"height", static_cast<int>(Screen->y)}};
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const InputScriptEntry& entry : Entries) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        if (ByTime)
            item["time"] = entry.Time;
        else
            item["frame"] = entry.Frame;
        const InputEvent& event = entry.Event;
        item["type"] = KindName(event.Kind);
        if (IsPointer(event.Kind)) {
            if (event.Source == PointerSource::Mouse)
                item["pointer"] = "mouse";
            else
                item["pointer"] = event.Finger;
            // Floats widen to doubles exactly and the JSON writer prints the
            // shortest text that reads back to the same double, so a recording
            // replays the very same positions.
            item["x"] = static_cast<double>(event.Position.x);
            item["y"] = static_cast<double>(event.Position.y);
        } else if (event.Kind == InputEventKind::KeyDown || event.Kind == InputEventKind::KeyUp) {
            item["key"] = SDL_GetScancodeName(event.Key);
        } else if (event.Kind == InputEventKind::ButtonDown || event.Kind == InputEventKind::ButtonUp) {
            item["button"] = SDL_GameControllerGetStringForButton(event.Button);
            item["pad"] = event.Pad;
        } else if (event.Kind == InputEventKind::Axis) {
            item["axis"] = SDL_GameControllerGetStringForAxis(event.Axis);
            item["value"] = static_cast<double>(event.Value);
            item["pad"] = event.Pad;
        } else if (event.Kind == InputEventKind::PadRemoved) {
            item["pad"] = event.Pad;
        }
        events.push_back(std::move(item));
    }
    json["events"] = std::move(events);
    return json;
}

void InputScript::Save(const std::string& path) const
{
    // One event a line: recordings stay readable and diff well.
    const nlohmann::ordered_json json = ToJson();
    std::string text = "{\n";
    if (json.contains("screen"))
        text += "  \"screen\": " + json["screen"].dump() + ",\n";
    text += "  \"events\": [";
    const auto& events = json["events"];
    for (std::size_t i = 0; i < events.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + events[i].dump();
    text += events.empty() ? "]\n}\n" : "\n  ]\n}\n";
    InputJson::WriteFile(path, text);
}

} // namespace Engine::Platform
