/*
 * Formats the rider's state and ride events as JSON text and hands each finished line to one
 * shared writer. TraceLine gathers the members without the outer braces, which lets Event join its
 * own members with the caller's; Emit and Event add the braces. Step, Event and GroundChanged
 * check Enabled() first, because calling an empty std::function throws.
 */
#include "game/player/RideTrace.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettings.h"
#include "game/player/Snowboard.h"

#include <charconv>
#include <cmath>

namespace Game::Player {

namespace {

RideTrace::Writer& TheWriter()
{
    static RideTrace::Writer writer;
    return writer;
}

// The clock to the microsecond: 0.58, not the double nearest to 29 x 0.02.
double Clock() { return std::round(Engine::Core::Time::Now() * 1e6) / 1e6; }

void Emit(const TraceLine& line)
{
    std::string text = "{" + line.Members() + "}";
    // The writer gets a view of a local string with no newline at the end, so it must copy the
    // text if it keeps it.
    TheWriter()(text);
}

} // namespace

void TraceLine::Key(std::string_view key)
{
    // Members appear in call order, and the comma goes before every one but the first. The key is
    // written unescaped, so it must hold no quotes or backslashes.
    if (!_text.empty()) {
        _text += ',';
    }
    _text += '"';
    _text += key;
    _text += "\":";
}

void TraceLine::AppendNumber(double value)
{
    // JSON has no NaN or infinity, so both become null.
    if (!std::isfinite(value)) {
        _text += "null";
        return;
    }
    // Shortest form that reads back to the same value: floats for the
    // simulation's numbers, doubles for the clocks.
    char buffer[40];
    const float single = static_cast<float>(value);
    // A value that survives the trip through float is printed as a float: 0.1f widened to double
    // is about 0.100000001490116, yet prints as 0.1. The double 0.58 changes when narrowed, so it
    // takes the double branch and prints as 0.58.
    const auto result = static_cast<double>(single) == value ? std::to_chars(buffer, buffer + sizeof buffer, single)
                                                             : std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero; result.ptr marks the end of the digits.
    _text.append(buffer, result.ptr);
}

TraceLine& TraceLine::Number(std::string_view key, double value)
{
    Key(key);
    AppendNumber(value);
    return *this;
}

TraceLine& TraceLine::Text(std::string_view key, std::string_view value)
{
    Key(key);
    _text += '"';
    for (char c : value) {
        if (c == '"' || c == '\\') {
            _text += '\\';
            _text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Control characters, newlines included, become spaces so that a record stays on one
            // line. The unsigned cast above keeps UTF-8 bytes from counting as negative and being
            // blanked.
            _text += ' ';
        } else {
            _text += c;
        }
    }
    _text += '"';
    return *this;
}

TraceLine& TraceLine::Bool(std::string_view key, bool value)
{
    Key(key);
    _text += value ? "true" : "false";
    return *this;
}

TraceLine& TraceLine::Vector(std::string_view key, const Engine::Math::Vec3& value)
{
    Key(key);
    _text += '[';
    AppendNumber(value.x);
    _text += ',';
    AppendNumber(value.y);
    _text += ',';
    AppendNumber(value.z);
    _text += ']';
    return *this;
}

TraceLine& TraceLine::Quaternion(std::string_view key, const Engine::Math::Quat& value)
{
    Key(key);
    _text += '[';
    AppendNumber(value.x);
    _text += ',';
    AppendNumber(value.y);
    _text += ',';
    AppendNumber(value.z);
    _text += ',';
    AppendNumber(value.w);
    _text += ']';
    return *this;
}

void RideTrace::SetWriter(Writer writer) { TheWriter() = std::move(writer); }

bool RideTrace::Enabled() { return static_cast<bool>(TheWriter()); }

void RideTrace::Step(const PlayerController& player)
{
    if (!Enabled()) {
        return;
    }
    auto& self = const_cast<PlayerController&>(player);
    TraceLine line;
    line.Number("t", Clock());
    const Engine::Core::Transform& t = player.GetTransform();
    line.Vector("pos", t.Position()).Quaternion("rot", t.Rotation());
    line.Number("speed", player.Settings().CurrentSpeed());
    // A rider without a body reports zero velocity, and one without a board reports not grounded
    // and None, so each step line has the same members.
    line.Vector("vel", player.RigBody ? player.RigBody->Velocity() : Engine::Math::Vec3(0.0f));
    const Snowboard* board = self.GetSnowboard();
    line.Bool("grounded", board != nullptr && board->IsGrounded());
    line.Text("groundState", board != nullptr ? ToString(board->GroundState) : "None");
    line.Text("state", ToString(player.GroundSM().CurrentState()));
    line.Text("pose", ToString(player.CurrentPose()));
    Emit(line);
}

void RideTrace::Event(std::string_view name, const TraceLine& data)
{
    if (!Enabled()) {
        return;
    }
    TraceLine line;
    line.Number("t", Clock()).Text("event", name);
    std::string text = "{" + line.Members();
    // Without data no comma may follow the event name. With a speed of 7.5 the line reads
    // {"t":1.24,"event":"jump","speed":7.5}.
    if (!data.Members().empty()) {
        text += ",";
        text += data.Members();
    }
    text += "}";
    TheWriter()(text);
}

void RideTrace::GroundChanged(bool grounded)
{
    // Event checks this too, but returning here avoids building the TraceLine argument.
    if (!Enabled()) {
        return;
    }
    Event("groundChanged", TraceLine().Bool("grounded", grounded));
}

} // namespace Game::Player
