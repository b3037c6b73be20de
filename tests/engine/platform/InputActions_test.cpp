/*
 * Covers the path from the bindings file to the actions a game polls. Parsing turns JSON into
 * bindings or throws an error that names the field; the action input then combines keys and
 * gamepads through those bindings. Beginning a frame clears the pressed and released edges, while
 * keys and sticks keep their state. The tests use the shipped bindings, so changing a default key
 * there can fail them.
 */
#include "engine/platform/InputActions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

using namespace Engine::Platform;
using Engine::Math::Vec2;

namespace {

InputBindings GameBindings() { return InputBindings::Load(GLACEMUT_ASSETS_DIR "/settings/InputBindings.json"); }

// The shipped file as an editable tree, to make bad variants of it.
nlohmann::ordered_json GameBindingsJson()
{
    std::ifstream file(GLACEMUT_ASSETS_DIR "/settings/InputBindings.json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

} // namespace

TEST(InputBindingsTest, GameFileLoads)
{
    const InputBindings bindings = GameBindings();
    EXPECT_EQ(bindings.ActionKeys[static_cast<int>(InputAction::Jump)], std::vector{SDL_SCANCODE_SPACE});
    EXPECT_EQ(bindings.ActionKeys[static_cast<int>(InputAction::DebugDraw)], std::vector{SDL_SCANCODE_F3});
    EXPECT_EQ(bindings.StickAxisY, SDL_CONTROLLER_AXIS_LEFTY);
    const auto& grab1 = bindings.ActionControls[static_cast<int>(InputAction::Grab1)];
    // The flag marks the control as an axis rather than a button. Other controls may be bound to
    // the same action.
    EXPECT_NE(std::find(grab1.begin(), grab1.end(), GamepadControl{true, SDL_CONTROLLER_AXIS_TRIGGERLEFT}),
              grab1.end());
}

// Each case spoils one field of the valid file, so the error can only come from that field.
// Messages are matched as a part of the text, and the file name in them is the one handed to the
// parser.
TEST(InputBindingsTest, BadDataNamesTheFieldAndWhatWasExpected)
{
    struct Case {
        const char* Pointer; // JSON pointer into the game's file
        nlohmann::ordered_json Value;
        const char* Message;
    };
    const std::vector<Case> cases{
        {"/keyboard/jump/0", "Spcae", "bindings.json: keyboard.jump[0]: unknown key name 'Spcae'"},
        {"/keyboard/stick/up", "W", "bindings.json: keyboard.stick.up: expected an array"},
        {"/gamepad/grab2/1", "leftx", "gamepad.grab2[1]: stick axis 'leftx' cannot hold an action"},
        {"/gamepad/rail/0", "z", "gamepad.rail[0]: unknown gamepad button 'z'"},
        {"/gamepad/stick/x", "righttrigger", "gamepad.stick.x: a trigger cannot steer"},
        {"/gamepad/stick/y", "leftx", "gamepad.stick.y: must differ from x"},
        {"/gamepad/stick/deadZone", 1.5, "gamepad.stick.deadZone: expected a number from 0 to 0.95, got 1.5"},
        {"/keyboard/jmup", nlohmann::ordered_json::array(), "keyboard.jmup: unknown field"},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json json = GameBindingsJson();
        // Assigning through a JSON pointer replaces an existing value or adds a new member, which
        // is how the misspelt field gets in.
        json[nlohmann::ordered_json::json_pointer(c.Pointer)] = c.Value;
        try {
            InputBindings::Parse(json.dump(), "bindings.json");
            ADD_FAILURE() << c.Pointer << " accepted";
        } catch (const InputDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    nlohmann::ordered_json missing = GameBindingsJson();
    missing["keyboard"].erase("rail");
    // The inner catch checks the full message and throws again, so that the outer macro still sees
    // the exception and its type.
    EXPECT_THROW(
        try { InputBindings::Parse(missing.dump(), "b.json"); } catch (const InputDataError& error) {
            EXPECT_STREQ(error.what(), "b.json: keyboard.rail: missing");
            throw;
        },
        InputDataError);
    EXPECT_THROW(InputBindings::Load("/nonexistent/InputBindings.json"), InputDataError);
}

// An action counts as held if it is down now or was down at some point in this frame. That is why
// held and released are both true right after the key goes up, and held turns false only with the
// next frame.
TEST(ActionInputTest, KeysDriveActionsWithPerFrameEdges)
{
    ActionInput actions(GameBindings());
    actions.BeginFrame();
    actions.SetKey(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(actions.IsHeld(InputAction::Jump));
    EXPECT_TRUE(actions.WasPressed(InputAction::Jump));
    actions.BeginFrame();
    EXPECT_TRUE(actions.IsHeld(InputAction::Jump));
    EXPECT_FALSE(actions.WasPressed(InputAction::Jump));
    actions.SetKey(SDL_SCANCODE_SPACE, false);
    EXPECT_TRUE(actions.WasReleased(InputAction::Jump));
    EXPECT_TRUE(actions.IsHeld(InputAction::Jump)) << "it was down earlier in this frame";
    actions.BeginFrame();
    EXPECT_FALSE(actions.IsHeld(InputAction::Jump));
}

TEST(ActionInputTest, TapBetweenTwoFramesStillCountsAsHeldOnce)
{
    ActionInput actions(GameBindings());
    actions.BeginFrame();
    actions.SetKey(SDL_SCANCODE_Q, true);
    actions.SetKey(SDL_SCANCODE_Q, false);
    EXPECT_TRUE(actions.IsHeld(InputAction::Grab1));
    EXPECT_TRUE(actions.WasPressed(InputAction::Grab1));
    EXPECT_TRUE(actions.WasReleased(InputAction::Grab1));
    actions.BeginFrame();
    EXPECT_FALSE(actions.IsHeld(InputAction::Grab1));
}

TEST(ActionInputTest, TwoKeysForOneActionReleaseOnlyWhenBothAreUp)
{
    ActionInput actions(GameBindings());
    actions.SetKey(SDL_SCANCODE_LSHIFT, true);
    actions.SetKey(SDL_SCANCODE_RSHIFT, true);
    actions.SetKey(SDL_SCANCODE_LSHIFT, false);
    // Clears what happened earlier in the frame, so the action reads as held only because the
    // right shift is still down.
    actions.BeginFrame();
    EXPECT_TRUE(actions.IsHeld(InputAction::Rail));
    actions.SetKey(SDL_SCANCODE_RSHIFT, false);
    EXPECT_TRUE(actions.WasReleased(InputAction::Rail));
}

// Up and right add to (1, 1), which is scaled to length 1, about 0.707 each, so diagonals are no
// faster. Any key direction hides the pad; once the keys are up, the pad's earlier value shows
// again without a new event.
TEST(ActionInputTest, KeyStickIsNormalisedAndWinsOverThePad)
{
    ActionInput actions(GameBindings());
    actions.SetGamepadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
    actions.SetKey(SDL_SCANCODE_W, true);
    actions.SetKey(SDL_SCANCODE_D, true);
    const float h = std::sqrt(0.5f);
    ExpectNear(actions.Stick(), {h, h});
    actions.SetKey(SDL_SCANCODE_S, true); // up and down cancel out
    ExpectNear(actions.Stick(), {1, 0});
    actions.SetKey(SDL_SCANCODE_W, false);
    actions.SetKey(SDL_SCANCODE_S, false);
    actions.SetKey(SDL_SCANCODE_D, false);
    ExpectNear(actions.Stick(), {-1, 0});
}

// The dead zone applies to the length of the stick, not to each axis, and the rest is stretched to
// 0..1: 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. A raw (0.15, 0.1) is only 0.18 long and gives zero,
// while (1, 1) is cut back to length 1.
TEST(ActionInputTest, PadStickHasARescaledRadialDeadZoneAndYUp)
{
    ActionInput actions(GameBindings()); // dead zone 0.2
    struct Case {
        Vec2 Raw; // SDL axes: Y grows downwards
        Vec2 Stick;
    };
    for (const Case& c : std::vector<Case>{
             {{0.15f, 0.1f}, {0, 0}},
             {{0.6f, 0.0f}, {0.5f, 0}},
             {{0.0f, -1.0f}, {0, 1}},
             {{1.0f, 1.0f}, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
         }) {
        // Both axes are set for every case, because the pad keeps its last values.
        actions.SetGamepadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, c.Raw.x);
        actions.SetGamepadAxis(0, SDL_CONTROLLER_AXIS_LEFTY, c.Raw.y);
        ExpectNear(actions.Stick(), c.Stick);
    }
}

TEST(ActionInputTest, PadButtonsAndTriggersHoldActionsUntilUnplugged)
{
    ActionInput actions(GameBindings());
    actions.SetGamepadButton(5, SDL_CONTROLLER_BUTTON_A, true);
    actions.SetGamepadAxis(5, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
    EXPECT_TRUE(actions.IsHeld(InputAction::Jump));
    EXPECT_FALSE(actions.IsHeld(InputAction::Grab2)) << "a trigger holds past half way";
    actions.SetGamepadAxis(5, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.8f);
    EXPECT_TRUE(actions.IsHeld(InputAction::Grab2));
    // Unplugging has to let go of what the pad held, since no release events will follow from it.
    // The new frame is needed because an action released in this frame still reads as held.
    actions.RemoveGamepad(5);
    actions.BeginFrame();
    EXPECT_FALSE(actions.IsHeld(InputAction::Jump));
    EXPECT_FALSE(actions.IsHeld(InputAction::Grab2));
}

TEST(ActionInputTest, ReleaseAllLeavesNothingStuck)
{
    ActionInput actions(GameBindings());
    actions.SetKey(SDL_SCANCODE_W, true);
    actions.SetKey(SDL_SCANCODE_SPACE, true);
    actions.SetGamepadButton(0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    // Drops keys and pad buttons together, yet reports it as a normal release, so code waiting for
    // the end of a jump still gets it.
    actions.ReleaseAll();
    EXPECT_TRUE(actions.WasReleased(InputAction::Jump));
    actions.BeginFrame();
    EXPECT_EQ(actions.Stick(), Vec2(0));
    EXPECT_FALSE(actions.IsHeld(InputAction::Jump));
    EXPECT_FALSE(actions.IsHeld(InputAction::Grab1));
}
