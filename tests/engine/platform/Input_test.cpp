// Input fed through SDL's own event queue, as the game feeds it.
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine::Platform;
using Engine::Math::Vec2;

namespace {

// Sends events through the real SDL queue: the helpers only push, and nothing reaches the input
// until Frame pumps the queue and updates. A test therefore pushes what belongs to one frame,
// calls Frame, and then reads the state.
class InputSdlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events left in the queue by earlier work in the process would otherwise arrive in the
        // first Frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        input.Attach(pump);
        input.SetBackKey(&backKey);
        backKey.Attach(pump);
        input.SetScreenSize({640, 360}, {1280, 720}); // a 2x high-DPI window
        input.Pointers().SetHitTester([](Vec2 p) { return p.x < 640 ? ReceiverId{1} : ReceiverId{2}; });
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL_PushEvent returns 1 on success, 0 if an event filter dropped the event, and a negative
    // value on error. A failed assert leaves only this helper, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // The position is a fraction of the window, from 0 to 1. The touch id matters because
    // SDL_MOUSE_TOUCHID marks touches made from mouse input.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    // The position is in window units, not pixels. SDL_Event is a union, so motion and button
    // events must be filled through their own members.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }

    // Only Escape gets a key symbol as well as a scancode. The other keys reach the actions with
    // the scancode alone.
    void Key(Uint32 type, SDL_Scancode key, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = key == SDL_SCANCODE_ESCAPE ? SDLK_ESCAPE : SDLK_UNKNOWN;
        event.key.repeat = repeat;
        Push(event);
    }

    void Pad(Uint32 type, Uint8 control, Sint16 value = 0)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_CONTROLLERAXISMOTION) {
            event.caxis.which = 0;
            event.caxis.axis = control;
            event.caxis.value = value;
        } else {
            event.cbutton.which = 0;
            event.cbutton.button = control;
        }
        Push(event);
    }

    /// One frame of the game loop: poll SDL, then the input phase.
    void Frame()
    {
        pump.Pump();
        // The first frame is at time 0, and each later one adds a sixtieth of a second.
        input.Update(static_cast<double>(frames++) / 60.0);
    }

    // Declared first so that it is destroyed last, after the input and the back key that attach to
    // it. The back key likewise outlives the input, which is given a pointer to it.
    EventPump pump;
    BackKey backKey;
    Input input{InputBindings::Load(GLACEMUT_ASSETS_DIR "/settings/InputBindings.json")};
    int frames = 0;
};

} // namespace

TEST_F(InputSdlFixture, FingerCoordinatesAreMappedToPixelsAndMouseToo)
{
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 90); // window units: pixels are twice as many
    Frame();
    const auto& events = input.Pointers().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Pointer, 0);
    // 0.25 of 1280 is 320 and 0.5 of 720 is 360. The mouse is scaled by 1280 / 640 = 2 instead,
    // from (400, 90) to (800, 180).
    EXPECT_EQ(events[0].Position, Vec2(320, 360));
    EXPECT_EQ(events[0].Receiver, 1u);
    EXPECT_EQ(events[1].Pointer, c_mousePointerId);
    EXPECT_EQ(events[1].Position, Vec2(800, 180));
    EXPECT_EQ(events[1].Receiver, 2u);
}

TEST_F(InputSdlFixture, TouchDragsAndReleasesOutsideItsReceiverAcrossFrames)
{
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.8f);
    Frame();
    Finger(SDL_FINGERDOWN, 6, 0.9f, 0.8f); // a grab button, held while steering
    Finger(SDL_FINGERMOTION, 5, 0.7f, 0.2f);
    Frame();
    Finger(SDL_FINGERUP, 5, 0.8f, 0.1f);
    Frame();
    const auto& events = input.Pointers().Events();
    // Finger 6 sends nothing in this frame, so both events belong to finger 5: a Drag for the step
    // to the release point, then the Up.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Type, PointerEventType::Drag);
    EXPECT_EQ(events[1].Type, PointerEventType::Up);
    for (const PointerEvent& event : events) {
        EXPECT_EQ(event.Pointer, 0);
        EXPECT_EQ(event.Receiver, 1u) << "captured by the receiver under the press";
    }
    EXPECT_TRUE(input.Pointers().Find(1)->IsDown);
}

TEST_F(InputSdlFixture, SynthesisedCopiesAndKeyRepeatsAreIgnored)
{
    // SDL can turn touches into mouse events and mouse input into touches, marking the copies with
    // these ids. Accepting them would count one gesture twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Frame();
    EXPECT_TRUE(input.Pointers().Events().empty());
    EXPECT_TRUE(input.Actions().WasPressed(InputAction::Jump));
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1);
    Frame();
    EXPECT_FALSE(input.Actions().WasPressed(InputAction::Jump));
    EXPECT_TRUE(input.Actions().IsHeld(InputAction::Jump));
}

TEST_F(InputSdlFixture, GamepadEventsDriveTheStickAndActions)
{
    Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, -32768); // pushed fully up
    Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    Frame();
    // SDL's y axis is negative when pushed up, so the sign is flipped. The value -32768 lies one
    // step beyond -32767, and the stick must still read exactly 1.
    EXPECT_EQ(input.Actions().Stick(), Vec2(0, 1));
    EXPECT_TRUE(input.Actions().IsHeld(InputAction::Grab1));
    Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frame();
    // A released button still reads as held in the frame of its release, so the check needs a
    // second frame.
    Frame();
    EXPECT_EQ(input.Actions().Stick(), Vec2(0));
    EXPECT_FALSE(input.Actions().IsHeld(InputAction::Grab1));
}

TEST_F(InputSdlFixture, FocusLossCancelsPointersAndReleasesKeys)
{
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.8f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Frame();
    ASSERT_EQ(input.Pointers().Events().size(), 1u);
    EXPECT_TRUE(input.Pointers().Events()[0].Cancelled);
    EXPECT_EQ(input.Actions().Stick(), Vec2(0));
}

TEST_F(InputSdlFixture, ScriptedEscapeReachesTheBackKey)
{
    InputScript script;
    InputEvent down;
    down.Kind = InputEventKind::KeyDown;
    down.Key = SDL_SCANCODE_ESCAPE;
    InputEvent up = down;
    up.Kind = InputEventKind::KeyUp;
    // Down and up share frame 1, so the back key must report held in exactly that frame.
    script.Entries = {{1, 0.0, down}, {1, 0.0, up}};
    input.Play(script);
    std::vector<bool> held;
    for (int i = 0; i < 3; ++i) {
        Frame();
        held.push_back(backKey.IsHeld());
    }
    EXPECT_EQ(held, (std::vector<bool>{false, true, false}));
}

TEST_F(InputSdlFixture, ControllerSupportSurvivesAnUnknownDeviceAndStopsTwice)
{
    ASSERT_TRUE(input.StartGamepads());
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added controller this field is a device index, and opening it fails here. The button
    // event queued behind it must still be handled.
    added.cdevice.which = 42; // no such device
    Push(added);
    Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    Frame();
    EXPECT_TRUE(input.Actions().IsHeld(InputAction::Jump));
    input.StopGamepads();
    // The second call finds nothing left to stop and must simply return.
    input.StopGamepads();
}
