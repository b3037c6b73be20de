/*
 * Checks input scripts from text to effect: parsing and its error messages, playback through
 * Input, and recording a live session and replaying it. A script is parsed or loaded, handed to
 * Play, and its entries are then applied by the Update calls that follow, picked by frame number
 * or by time. Scene markers hold playback until SceneStarted is called and restart the count. The
 * playback tests sample the held actions, the stick or the pointer events after each Update, so
 * the position in the expected vectors is the frame number.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Engine::Platform;
using Engine::Math::Vec2;

namespace {

// The second argument is the name that parse errors start with, which the malformed cases below
// look for.
InputScript Parse(const char* text) { return InputScript::Parse(text, "ride.json"); }

// Loads the bindings from the assets folder, so the tests that use it rely on that file mapping
// the Space key and the pad's "a" button to Jump.
InputBindings GameBindings() { return InputBindings::Load(GLACEMUT_ASSETS_DIR "/settings/InputBindings.json"); }

/// Everything one frame of input shows the game, for comparing two runs.
struct FrameView {
    std::vector<PointerEvent> Pointers;
    Vec2 Stick;
    std::vector<bool> Held;

    // Compares exactly, floats included, because a replay has to reproduce the recorded values and
    // not just come near them. The sizes are compared first so that the loop can index both lists.
    bool operator==(const FrameView& other) const
    {
        if (Pointers.size() != other.Pointers.size() || Stick != other.Stick || Held != other.Held)
            return false;
        for (std::size_t i = 0; i < Pointers.size(); ++i) {
            const PointerEvent& a = Pointers[i];
            const PointerEvent& b = other.Pointers[i];
            if (a.Type != b.Type || a.Pointer != b.Pointer || a.Receiver != b.Receiver || a.Position != b.Position ||
                a.Delta != b.Delta || a.IsDragging != b.IsDragging || a.Cancelled != b.Cancelled)
                return false;
        }
        return true;
    }
};

// Copies the state out after an Update, since the event list is rebuilt in the next frame. Held
// gets one flag per action, in the order of the enum values.
FrameView View(const Input& input)
{
    FrameView view{input.Pointers().Events(), input.Actions().Stick(), {}};
    for (std::size_t a = 0; a < c_inputActionCount; ++a)
        view.Held.push_back(input.Actions().IsHeld(static_cast<InputAction>(a)));
    return view;
}

// Splits the screen at x 640 into receiver 1 on the left and receiver 2 on the right. The live and
// the replaying input both need it, because FrameView compares receivers.
void HitHalves(Input& input)
{
    input.Pointers().SetHitTester([](Vec2 p) { return p.x < 640 ? ReceiverId{1} : ReceiverId{2}; });
}

// Creates only the output folder itself. A subfolder inside the name is not created, which the
// missing-file check relies on.
std::string OutputPath(const std::string& name)
{
    std::filesystem::create_directories(GLACEMUT_TEST_OUTPUT_DIR);
    return std::string(GLACEMUT_TEST_OUTPUT_DIR) + "/" + name;
}

} // namespace

TEST(InputScriptTest, ReadsEveryEventType)
{
    const InputScript script = Parse(R"({
      "screen": {"width": 1280, "height": 720},
      "events": [
        {"frame": 0, "type": "pointerDown", "pointer": 0, "x": 100, "y": 600.5},
        {"frame": 2, "type": "pointerMove", "pointer": "mouse", "x": 1, "y": 2},
        {"frame": 2, "type": "pointerUp", "pointer": 3, "x": 1, "y": 2},
        {"frame": 3, "type": "keyDown", "key": "Left Shift"},
        {"frame": 3, "type": "keyUp", "key": "space"},
        {"frame": 4, "type": "buttonDown", "button": "a", "pad": 2},
        {"frame": 4, "type": "buttonUp", "button": "leftshoulder"},
        {"frame": 5, "type": "axis", "axis": "lefty", "value": -0.75},
        {"frame": 5, "type": "padRemoved", "pad": 2},
        {"frame": 9, "type": "cancel"}
      ]})");
    // The entries keep the order of the text, so each index below is the position in the events
    // array.
    ASSERT_EQ(script.Entries.size(), 10u);
    EXPECT_EQ(script.Screen, Vec2(1280, 720));
    // The entries give "frame" and not "time", which is what decides this flag for the whole
    // script.
    EXPECT_FALSE(script.ByTime);
    const InputEvent& down = script.Entries[0].Event;
    EXPECT_EQ(down.Source, PointerSource::Touch);
    EXPECT_EQ(down.Position, Vec2(100, 600.5f));
    EXPECT_EQ(script.Entries[1].Event.Source, PointerSource::Mouse);
    EXPECT_EQ(script.Entries[2].Event.Finger, 3);
    EXPECT_EQ(script.Entries[3].Event.Key, SDL_SCANCODE_LSHIFT);
    // The script spells it "space" in lower case, so key names are matched without regard to case.
    EXPECT_EQ(script.Entries[4].Event.Key, SDL_SCANCODE_SPACE);
    EXPECT_EQ(script.Entries[5].Event.Pad, 2);
    EXPECT_EQ(script.Entries[6].Event.Button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(script.Entries[7].Event.Value, -0.75f);
    EXPECT_EQ(script.Entries[8].Event.Kind, InputEventKind::PadRemoved);
    EXPECT_EQ(script.Entries[9].Frame, 9u);
}

TEST(InputScriptTest, MalformedScriptsAreRejectedWithFileAndField)
{
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Each message is the part of the error text that must appear, with the path of the field at
    // fault. The frame 18446744073709551615 is the largest unsigned 64-bit value and must be
    // refused rather than wrapped or rounded. The x value 1e300 is a valid JSON number but far
    // beyond what a float can hold. The keyUp with an "x" shows that a field is checked against
    // its event type, not just against the known field names.
    const std::vector<Case> cases{
        {R"([1, 2])", "ride.json: expected an object"},
        {R"({"events": {}})", "ride.json: events: expected an array"},
        {R"({"screen": {"width": 10, "height": 0}, "events": []})", "screen.height: expected a whole number from 1"},
        {R"({"events": [{"type": "cancel"}]})", "events[0]: needs exactly one of \"frame\" or \"time\""},
        {R"({"events": [{"frame": 1, "time": 2, "type": "cancel"}]})", "events[0]: needs exactly one"},
        {R"({"events": [{"frame": -1, "type": "cancel"}]})", "events[0].frame: expected a whole number from 0"},
        {R"({"events": [{"frame": 1.5, "type": "cancel"}]})", "events[0].frame: expected a whole number"},
        {R"({"events": [{"frame": 18446744073709551615, "type": "cancel"}]})", "events[0].frame: expected a whole"},
        {R"({"events": [{"frame": 3, "type": "cancel"}, {"frame": 2, "type": "cancel"}]})",
         "events[1].frame: goes back in time"},
        {R"({"events": [{"frame": 0, "type": "cancel"}, {"time": 2, "type": "cancel"}]})",
         "events[1]: uses \"time\" but events[0] uses \"frame\""},
        {R"({"events": [{"frame": 0, "type": "tap"}]})", "events[0].type: unknown event type 'tap'"},
        {R"({"events": [{"frame": 0, "type": "pointerDown", "pointer": 0, "x": 1}]})", "events[0].y: missing"},
        {R"({"events": [{"frame": 0, "type": "pointerDown", "pointer": "pen", "x": 1, "y": 1}]})",
         "events[0].pointer: expected \"mouse\" or a finger number"},
        {R"({"events": [{"frame": 0, "type": "pointerDown", "pointer": 5000, "x": 1, "y": 1}]})",
         "events[0].pointer: expected a whole number from 0 to 1000"},
        {R"({"events": [{"frame": 0, "type": "pointerUp", "pointer": 0, "x": 1e300, "y": 1}]})",
         "events[0].x: expected a number from"},
        {R"({"events": [{"frame": 0, "type": "keyDown", "key": "Hyperdrive"}]})",
         "events[0].key: unknown key name 'Hyperdrive'"},
        {R"({"events": [{"frame": 0, "type": "keyDown", "key": 32}]})", "events[0].key: expected a string"},
        {R"({"events": [{"frame": 0, "type": "axis", "axis": "leftx", "value": 2}]})",
         "events[0].value: expected a number from -1 to 1, got 2"},
        {R"({"events": [{"frame": 0, "type": "keyUp", "key": "A", "x": 3}]})", "events[0].x: unknown field"},
        {R"({"events": [{"frame": 0, "type": "scene", "scene": 7}]})", "events[0].scene: expected a string"},
        {R"({"events": [{"frame": 0, "type": "scene", "key": "A"}]})", "events[0].key: unknown field"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.Text);
            // Reached only if Parse did not throw. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.Text << " accepted";
        } catch (const InputDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos)
                << c.Text << "\n  gave: " << error.what();
        }
    }
}

TEST(InputScriptTest, UnreadableFilesNameTheFile)
{
    const std::string path = OutputPath("not-json.json");
    InputJson::WriteFile(path, "{\"events\": [");
    try {
        InputScript::Load(path);
        ADD_FAILURE() << "accepted";
    } catch (const InputDataError& error) {
        // Calling rfind with position 0 can match only at the start, so this checks that the
        // message begins with the path.
        EXPECT_EQ(std::string(error.what()).rfind(path + ": malformed JSON", 0), 0u) << error.what();
    }
    // A file that cannot be opened must give the same exception type as a malformed one, so
    // callers need a single handler.
    EXPECT_THROW(InputScript::Load(OutputPath("missing/none.json")), InputDataError);
}

TEST(InputScriptTest, FrameEventsApplyInTheirFrameCountedFromPlay)
{
    Input input(GameBindings());
    input.Update(0.0); // frames before Play do not count
    input.Play(Parse(R"({"events": [
        {"frame": 0, "type": "keyDown", "key": "Space"},
        {"frame": 2, "type": "keyUp", "key": "Space"},
        {"frame": 2, "type": "pointerDown", "pointer": 0, "x": 10, "y": 10}]})"));
    std::vector<bool> jump;
    std::vector<std::size_t> pointerEvents;
    for (int frame = 0; frame < 4; ++frame) {
        // The first pass is frame 0 of the script, because the Update before Play was not counted.
        input.Update(0.0);
        jump.push_back(input.Actions().IsHeld(InputAction::Jump));
        pointerEvents.push_back(input.Pointers().Events().size());
    }
    // The key goes up in frame 2 but still reads as held there, and only frame 3 shows it
    // released. The pointer press of frame 2 shows up in frame 2 itself.
    EXPECT_EQ(jump, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(pointerEvents, (std::vector<std::size_t>{0, 0, 1, 0}));
    // Playback ends by itself once the last entry has been applied.
    EXPECT_FALSE(input.IsPlaying());
}

// Loads take a varying number of frames: a marker waits for its scene, and
// what follows counts from that scene's first frame (the Update after the
// scene started), with the count starting again from 0.
TEST(InputScriptTest, SceneMarkersWaitForTheirSceneAndCountFromItsFirstFrame)
{
    // The first marker names no scene and so accepts whichever starts next. The second shares
    // frame 2 with the keyUp, and the entry after it may go back to frame 0 because the count
    // restarts there.
    const InputScript script = Parse(R"({"events": [
        {"frame": 0, "type": "scene"},
        {"frame": 1, "type": "keyDown", "key": "Space"},
        {"frame": 2, "type": "keyUp", "key": "Space"},
        {"frame": 2, "type": "scene", "scene": "Level_1"},
        {"frame": 0, "type": "keyDown", "key": "Space"},
        {"frame": 1, "type": "keyUp", "key": "Space"}]})");
    ASSERT_EQ(script.Entries.size(), 6u);
    EXPECT_EQ(script.Entries[3].Scene, "Level_1");
    EXPECT_EQ(InputScript::Parse(script.ToText(), "again.json").Entries, script.Entries) << "written as read";

    // Two loading lengths prove that the wait depends on SceneStarted and not on a number of
    // frames.
    for (int loadFrames : {1, 4}) {
        Input input(GameBindings());
        input.Play(script);
        std::vector<bool> jump;
        int frame = 0;
        auto step = [&] {
            input.Update(0.0);
            jump.push_back(input.Actions().IsHeld(InputAction::Jump));
            ++frame;
        };
        step();
        step();
        input.SceneStarted("Career"); // any scene: the first marker
        step();                       // the career's frame 0
        step();                       // 1: down
        step();                       // 2: up (still held in the frame it is released)
        for (int i = 0; i < loadFrames; ++i) {
            step(); // loading: the marker waits
        }
        input.SceneStarted("Bench"); // not the scene waited for
        step();
        input.SceneStarted("Level_1");
        step(); // the level's frame 0: down
        step(); // 1: up
        // Two frames wait for the first marker, the career's frame 0 is idle, and its frames 1 and
        // 2 hold the key. Then come the loading frames plus the one after "Bench", all released,
        // and the two held frames of the level. With 4 loading frames that makes 5 + 5 + 2 = 12
        // values.
        std::vector<bool> expected{false, false, false, true, true};
        expected.insert(expected.end(), static_cast<std::size_t>(loadFrames) + 1, false);
        expected.insert(expected.end(), {true, true});
        EXPECT_EQ(jump, expected) << loadFrames << " frames of loading";
        EXPECT_FALSE(input.IsPlaying());
    }
}

TEST(InputScriptTest, TimeEventsApplyInTheFirstFrameAtOrPastTheirTime)
{
    Input input(GameBindings());
    input.Play(Parse(R"({"events": [
        {"time": 0.05, "type": "buttonDown", "button": "a"},
        {"time": 0.05, "type": "buttonUp", "button": "a"},
        {"time": 0.1, "type": "axis", "axis": "leftx", "value": 1}]})"));
    std::vector<bool> jump;
    std::vector<float> stickX;
    for (int frame = 0; frame < 4; ++frame) {
        // The frames lie at 0, 0.04, 0.08 and 0.12 s after the first, so the events at 0.05 apply
        // in frame 2 and the one at 0.1 in frame 3.
        input.Update(10.0 + frame * 0.04); // times count from the first frame after Play
        jump.push_back(input.Actions().IsHeld(InputAction::Jump));
        stickX.push_back(input.Actions().Stick().x);
    }
    // Down and up fall in the same frame, yet the press is still seen as held for that one frame
    // and is not lost.
    EXPECT_EQ(jump, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(stickX, (std::vector<float>{0, 0, 0, 1}));
}

TEST(InputScriptTest, RecordingReplaysIdentically)
{
    // A live session: fingers (with X11-sized ids) and a gamepad through SDL
    // events, awkward float positions, a tap and a drag across the receivers.
    Input live(GameBindings());
    HitHalves(live);
    live.SetScreenSize({1280, 720}, {1280, 720});
    // Recording starts before the first Update, so the recorded frame 0 is also the first frame
    // kept in seen.
    live.StartRecording();
    // Sends a touch event straight to the input, without a pump. SDL gives finger positions as
    // fractions of the window, so 0.1 across becomes pixel 128 of 1280.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        live.HandleSdlEvent(event);
    };
    auto axis = [&](float value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        // Scaling by 32767 keeps both ends, -1 and 1, inside the Sint16 range.
        event.caxis.value = static_cast<Sint16>(value * 32767);
        live.HandleSdlEvent(event);
    };
    std::vector<FrameView> seen;
    for (int frame = 0; frame < 30; ++frame) {
        const float t = static_cast<float>(frame) / 29.0f;
        if (frame == 1)
            finger(SDL_FINGERDOWN, 9000000001, 0.1f, 0.7f);
        // The drag runs from x 0.1 to about 0.74 in frame 24, which takes it over the split at x
        // 640 while its capture stays with receiver 1.
        if (frame > 1 && frame < 25)
            finger(SDL_FINGERMOTION, 9000000001, 0.1f + t * 0.77f, 0.7f - t / 3.0f);
        if (frame == 25)
            finger(SDL_FINGERUP, 9000000001, 0.91f, 0.33f);
        if (frame == 5)
            finger(SDL_FINGERDOWN, 9000000002, 0.9f, 0.9f);
        if (frame == 6)
            finger(SDL_FINGERUP, 9000000002, 0.9f, 0.9f);
        if (frame % 4 == 0)
            axis(t * 2.0f - 1.0f);
        // The events are fed before the Update of their frame, and the view is taken after it, as
        // in the replay loop below.
        live.Update(frame / 60.0);
        seen.push_back(View(live));
    }
    const InputScript recording = live.StopRecording();
    const std::string path = OutputPath("recorded-ride.json");
    recording.Save(path);

    const InputScript loaded = InputScript::Load(path);
    // The entries must survive the trip through the file unchanged, so floats have to be written
    // with enough digits to read back to the same value.
    EXPECT_EQ(loaded.Entries, recording.Entries);
    Input replay(GameBindings());
    HitHalves(replay);
    // The replay is given no SetScreenSize call and no SDL events: its frames have to match from
    // the loaded script alone.
    replay.Play(loaded);
    for (std::size_t frame = 0; frame < seen.size(); ++frame) {
        replay.Update(frame / 60.0);
        EXPECT_TRUE(View(replay) == seen[frame]) << "frame " << frame;
    }
    // The tap clicked and the long drag did not.
    int clicks = 0;
    for (const FrameView& view : seen)
        for (const PointerEvent& event : view.Pointers)
            clicks += event.Type == PointerEventType::Click ? 1 : 0;
    EXPECT_EQ(clicks, 1);
}
