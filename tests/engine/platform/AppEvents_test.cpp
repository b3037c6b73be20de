/*
 * Feeds hand-made SDL events to the app-state tracker, the back key and the event pump, so that no
 * window or device is needed. The tracker is called directly, while the back key attaches to a
 * pump and gets its events through dispatch. Pumping starts a new frame, which is what separates
 * "held this frame" from "held next frame".
 */
#include "engine/platform/AppEvents.h"
#include "engine/platform/BackKey.h"
#include "engine/platform/EventPump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine::Platform;

namespace {

SDL_Event Typed(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event WindowEvent(Uint8 which)
{
    SDL_Event event = Typed(SDL_WINDOWEVENT);
    event.window.event = which;
    return event;
}

// Back can be recognised by key code or by scancode. The default scancode leaves the decision to
// the key code alone.
SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
{
    SDL_Event event = Typed(type);
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    return event;
}

} // namespace

// Eight events give four reports, since repeats of the current state and the resize are dropped.
// Focus and pause are tracked apart: losing focus while paused is still reported. The first gain
// counts as a change, so the tracker starts out unfocused.
TEST(AppEventsTest, ReportsEachChangeOnce)
{
    AppEvents events;
    std::vector<std::string> seen;
    events.SetListener({.FocusChanged = [&](bool f) { seen.push_back(f ? "focus" : "blur"); },
                        .PauseChanged = [&](bool p) { seen.push_back(p ? "pause" : "resume"); }});
    for (const SDL_Event& event : {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                                   Typed(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                   Typed(SDL_APP_WILLENTERBACKGROUND), Typed(SDL_APP_DIDENTERFOREGROUND),
                                   Typed(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESIZED)}) {
        events.Handle(event);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"focus", "pause", "blur", "resume"}));
    EXPECT_FALSE(events.QuitRequested());
}

TEST(AppEventsTest, QuitAndTerminateRequestQuit)
{
    for (Uint32 type : {Uint32(SDL_QUIT), Uint32(SDL_APP_TERMINATING)}) {
        AppEvents events;
        events.Handle(Typed(type));
        EXPECT_TRUE(events.QuitRequested()) << type;
    }
}

// A key pressed and released within one frame must still read as held for that frame, or code that
// polls once per frame would miss a quick tap.
TEST(BackKeyTest, HeldStatePerFrame)
{
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        bool heldThisFrame;
        bool heldNextFrame;
    };
    const Case cases[] = {
        {"escape down", {Key(SDL_KEYDOWN, SDLK_ESCAPE)}, true, true},
        {"android back down", {Key(SDL_KEYDOWN, SDLK_AC_BACK)}, true, true},
        {"back by scancode", {Key(SDL_KEYDOWN, SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK)}, true, true},
        {"tap within a frame", {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)}, true, false},
        {"other key", {Key(SDL_KEYDOWN, SDLK_SPACE)}, false, false},
        {"release only", {Key(SDL_KEYUP, SDLK_ESCAPE)}, false, false},
    };
    for (const Case& c : cases) {
        EventPump pump;
        BackKey back;
        back.Attach(pump);
        pump.Pump();
        for (const SDL_Event& event : c.events) {
            pump.Dispatch(event);
        }
        EXPECT_EQ(back.IsHeld(), c.heldThisFrame) << c.name;
        // Starts the next frame without new key events: a key still down stays held, a tap is
        // dropped.
        pump.Pump();
        EXPECT_EQ(back.IsHeld(), c.heldNextFrame) << c.name;
    }
}

TEST(EventPumpTest, HandlerMayRemoveItselfDuringDispatch)
{
    EventPump pump;
    int first = 0;
    int second = 0;
    EventPump::HandlerId self = 0;
    // The id is known only once this call returns, so the handler captures the variable by
    // reference and reads it when it runs.
    self = pump.AddHandler([&](const SDL_Event&) {
        ++first;
        pump.RemoveHandler(self);
    });
    pump.AddHandler([&](const SDL_Event&) { ++second; });
    pump.Dispatch(Typed(SDL_USEREVENT));
    pump.Dispatch(Typed(SDL_USEREVENT));
    EXPECT_EQ(first, 1);
    // Removing the first handler in the middle of a dispatch must not make the pump skip the one
    // after it.
    EXPECT_EQ(second, 2);
}
