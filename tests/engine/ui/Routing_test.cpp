// Pointer routing with real SDL finger and mouse events: capture, several
// fingers at once, click versus drag, disabled widgets, the modal veil,
// front-to-back order and keyboard focus.
#include "UiFixture.h"

#include <vector>

using namespace UiTest;
using Engine::Platform::PointerEvent;
using Engine::Platform::PointerEventType;

namespace {

// A joystick-like pad that keeps its finger and logs what it hears.
class Pad final : public UI::UIBehaviour, public UI::IPointerHandler {
public:
    // Log appends to both lists together, so one index describes one event: Heard[1] is the Drag
    // whose place is Positions[1].
    std::vector<PointerEventType> Heard;
    std::vector<Vec2> Positions;
    void OnPointerDown(const PointerEvent& e) override { Log(e); }
    void OnPointerUp(const PointerEvent& e) override { Log(e); }
    void OnPointerClick(const PointerEvent& e) override { Log(e); }
    void OnDrag(const PointerEvent& e) override { Log(e); }
    // The pad asks for drags itself, so moves of a finger that went down on it arrive as OnDrag.
    bool HandlesDrag() const override { return true; }

private:
    void Log(const PointerEvent& e)
    {
        Heard.push_back(e.Type);
        Positions.push_back(e.Position);
    }
};

class RoutingTest : public UiFixture {
protected:
    Pad& MakePad(Core::GameObject& parent, Vec2 min, Vec2 size)
    {
        Core::GameObject& object = MakeRect(parent, "Pad", min, size);
        // MakeRect adds only a RectTransform. The Image gives the pad a graphic for pointers to
        // hit, as MakeButton does for buttons.
        object.AddComponent<UI::Image>();
        return object.AddComponent<Pad>();
    }
};

struct ClickCount {
    int Clicks = 0;
    int Downs = 0;
    int Ups = 0;
    // The callbacks capture this, so the counter must stay where it is after Watch: a copy would
    // not count. It must also outlive the last event its button raises, which holds here because
    // no frame runs after a test body ends.
    void Watch(UI::Button& button)
    {
        button.OnClick.Add([this] { ++Clicks; });
        button.OnDown.Add([this](const PointerEvent&) { ++Downs; });
        button.OnUp.Add([this](const PointerEvent&) { ++Ups; });
    }
};

} // namespace

TEST_F(RoutingTest, ThePressedWidgetKeepsItsFingerOutsideItUntilRelease)
{
    Core::GameObject& canvas = MakeCanvas();
    Pad& pad = MakePad(canvas, {100, 100}, {200, 200});
    UI::Button& other = MakeButton(canvas, "Other", {800, 100}, {200, 200});
    ClickCount otherClicks;
    otherClicks.Watch(other);
    Frame();

    FingerDown(7, At(200, 200));
    Frame();
    // x 900 lies in Other's 800 to 1000 and y 200 in its 100 to 300, so a fresh hit test here
    // would find Other instead of the pad.
    FingerMove(7, At(900, 200)); // over the other button
    Frame();
    FingerUp(7, At(900, 200));
    Frame();

    EXPECT_EQ(pad.Heard,
              (std::vector<PointerEventType>{PointerEventType::Down, PointerEventType::Drag, PointerEventType::Up}));
    EXPECT_EQ(pad.Positions[1], At(900, 200));
    // The counters only ever grow, so a sum of 0 means each of them is 0.
    EXPECT_EQ(otherClicks.Downs + otherClicks.Ups + otherClicks.Clicks, 0);
}

TEST_F(RoutingTest, TwoFingersWorkAtOnceTheJoystickAndAButton)
{
    Core::GameObject& canvas = MakeCanvas();
    Pad& stick = MakePad(canvas, {40, 40}, {300, 300});
    UI::Button& jump = MakeButton(canvas, "Jump", {1000, 40}, {200, 200});
    ClickCount jumps;
    jumps.Watch(jump);
    Frame();

    FingerDown(1, At(190, 190));
    Frame();
    FingerMove(1, At(250, 260));
    // Both events wait for the same Frame, so one frame has to deliver a drag to the stick and a
    // press to the button without mixing up the finger ids.
    FingerDown(2, At(1100, 140)); // a second finger while the first steers
    Frame();
    EXPECT_TRUE(jump.IsPressed());
    FingerMove(1, At(120, 260));
    FingerUp(2, At(1100, 140));
    Frame();
    FingerUp(1, At(120, 260));
    Frame();

    EXPECT_EQ(jumps.Clicks, 1);
    // The two moves fall in different frames and give two Drags. Finger 2's press and release
    // leave no trace here.
    EXPECT_EQ(stick.Heard, (std::vector<PointerEventType>{PointerEventType::Down, PointerEventType::Drag,
                                                          PointerEventType::Drag, PointerEventType::Up}));
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(RoutingTest, AClickIsAPressAndReleaseOnTheSameWidgetWithoutADrag)
{
    Core::GameObject& canvas = MakeCanvas();
    UI::Button& button = MakeButton(canvas, "Play", {500, 300}, {300, 120});
    ClickCount play;
    play.Watch(button);
    Frame();

    // The button covers 500 to 800 by 300 to 420 in canvas units, so (650, 360) is its centre.
    Tap(3, At(650, 360));
    EXPECT_EQ(play.Clicks, 1);

    // A drag that ends on the button is not a click.
    FingerDown(3, At(520, 320));
    Frame();
    // The finger travels 180 right and 60 up, yet both ends lie inside the button. Only the
    // distance moved can rule out the click.
    FingerMove(3, At(700, 380));
    Frame();
    FingerUp(3, At(700, 380));
    Frame();
    EXPECT_EQ(play.Clicks, 1);

    // Released elsewhere: no click either.
    FingerDown(3, At(650, 360));
    Frame();
    // y 600 is above the button's top edge at 420. No move is sent first, so the release position
    // alone has to decide that this is not a click.
    FingerUp(3, At(650, 600));
    Frame();
    EXPECT_EQ(play.Clicks, 1);
    // The tap, the drag and the release elsewhere each add one Down and one Up, so the button
    // hears the whole gesture even when no click follows.
    EXPECT_EQ(play.Downs, 3);
    EXPECT_EQ(play.Ups, 3);

    // The mouse is one more pointer.
    Mouse(SDL_MOUSEBUTTONDOWN, At(650, 360));
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, At(650, 360));
    Frame();
    EXPECT_EQ(play.Clicks, 2);
}

TEST_F(RoutingTest, ADisabledButtonIgnoresThePressButStillHearsTheRelease)
{
    Core::GameObject& canvas = MakeCanvas();
    UI::Button& button = MakeButton(canvas, "Buy", {500, 300}, {300, 120});
    ClickCount buy;
    buy.Watch(button);
    button.Interactable = false;
    Frame();
    EXPECT_EQ(button.State(), UI::SelectionState::Disabled);
    // Checked after a single frame, so a button that starts out disabled must show the full tint
    // at once.
    EXPECT_EQ(button.TargetGraphic->Tint(), button.DisabledTint.Value);

    Tap(0, At(650, 360));
    EXPECT_EQ(buy.Clicks, 0);
    // The release is delivered although the button is disabled. Ups counts on from here, which is
    // why the second half expects 2.
    EXPECT_EQ(buy.Ups, 1);
    EXPECT_FALSE(button.IsPressed());

    // Disabled while held: the release still arrives and leaves it unpressed.
    button.Interactable = true;
    FingerDown(0, At(650, 360));
    Frame();
    EXPECT_TRUE(button.IsPressed());
    // The flag changes and the release is queued before the next Frame, so the button is already
    // disabled when it hears the release. It must still clear its pressed state, but raise no
    // click.
    button.Interactable = false;
    FingerUp(0, At(650, 360));
    Frame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(buy.Clicks, 0);
    EXPECT_EQ(buy.Ups, 2);
}

TEST_F(RoutingTest, AModalVeilBlocksEverythingBeneathIt)
{
    Core::GameObject& screen = MakeCanvas(0, "Screen");
    UI::Button& beneath = MakeButton(screen, "Beneath", {100, 100}, {300, 300});
    ClickCount beneathClicks;
    beneathClicks.Watch(beneath);
    Core::GameObject& popup = MakeCanvas(10, "Popup");
    Core::GameObject& veil = world.CreateGameObject("Veil", &popup.GetTransform());
    veil.AddComponent<UI::RectTransform>().Stretch();
    veil.AddComponent<UI::Image>().SetColour({0, 0, 0, 0.6f});
    // Ok is created after the veil under the same parent, so it is drawn on top of it. Created
    // before, it would be covered like everything else.
    UI::Button& ok = MakeButton(popup, "Ok", {500, 300}, {300, 120});
    ClickCount okClicks;
    okClicks.Watch(ok);
    Frame();

    // (200, 200) is inside Beneath and outside Ok, so only the veil can stop this tap.
    Tap(0, At(200, 200));
    Tap(1, At(650, 360));
    // Downs is checked instead of Clicks because the veil must keep out even the press.
    EXPECT_EQ(beneathClicks.Downs, 0);
    EXPECT_EQ(okClicks.Clicks, 1);

    popup.SetActive(false); // the popup closes
    Frame();
    Tap(0, At(200, 200));
    // The same tap now gets through, so the earlier miss was due to the veil and not to the
    // position.
    EXPECT_EQ(beneathClicks.Clicks, 1);
}

TEST_F(RoutingTest, TheFrontmostHitWinsAcrossSiblingsAndCanvases)
{
    Core::GameObject& low = MakeCanvas(5, "Low");
    UI::Button& first = MakeButton(low, "First", {100, 100}, {300, 300});
    UI::Button& second = MakeButton(low, "Second", {200, 200}, {300, 300}); // drawn after: on top
    // High is created last but has order 1 against Low's 5, so a rule that let the newest canvas
    // win would fail the second tap.
    Core::GameObject& high = MakeCanvas(1, "High, but lower order");        // enabled later, lower sort order
    UI::Button& under = MakeButton(high, "Under", {350, 350}, {300, 300});
    ClickCount a, b, c;
    a.Watch(first);
    b.Watch(second);
    c.Watch(under);
    Frame();

    Tap(0, At(250, 250)); // overlap of first and second
    Tap(0, At(450, 450)); // second (order 5) over under (order 1)
    Tap(0, At(120, 120)); // only first
    // First spans 100 to 400 on both axes, Second 200 to 500 and Under 350 to 650. The tap at 250
    // goes to Second over First, the one at 450 to Second over Under, and the one at 120 to First.
    EXPECT_EQ(a.Clicks, 1);
    EXPECT_EQ(b.Clicks, 2);
    EXPECT_EQ(c.Clicks, 0);

    // A graphic that does not take pointers lets them through to what lies beneath.
    second.TargetGraphic->RaycastTarget = false;
    Frame();
    Tap(0, At(250, 250));
    EXPECT_EQ(a.Clicks, 2);
}

TEST_F(RoutingTest, AnAlphaThresholdMakesRoundButtonsRoundToFingers)
{
    Core::GameObject& canvas = MakeCanvas();
    UI::Button& round = MakeButton(canvas, "Round", {100, 100}, {200, 200});
    auto& image = *round.GetComponent<UI::Image>();
    image.SetSprite("Circle");
    image.AlphaHitThreshold = 0.5f;
    ClickCount clicks;
    clicks.Watch(round);
    Frame();

    // The centre is (200, 200) and the disc's radius at most 100. This point is 92 away on both
    // axes, about 130 in all, so it is inside the rectangle but off the disc.
    Tap(0, At(108, 108)); // the square's corner, outside the disc
    Tap(0, At(200, 200)); // the centre
    EXPECT_EQ(clicks.Downs, 1);
    EXPECT_EQ(clicks.Clicks, 1);
}

TEST_F(RoutingTest, ArrowKeysMoveTheFocusAndEnterPresses)
{
    Core::GameObject& canvas = MakeCanvas();
    UI::Button& top = MakeButton(canvas, "Top", {500, 500}, {280, 100});
    UI::Button& middle = MakeButton(canvas, "Middle", {500, 350}, {280, 100});
    UI::Button& right = MakeButton(canvas, "Right", {900, 350}, {280, 100});
    ClickCount clicks;
    // Only Right is watched, so the final count shows that Return pressed the focused widget,
    // through the same OnClick a finger raises.
    clicks.Watch(right);
    Frame();

    // With no focus the first key only picks a widget and does not also move, or Middle would be
    // focused here. Y points up, so Top at 500 is above Middle at 350.
    PressKey(SDL_SCANCODE_DOWN); // nothing focused yet: the top-left widget
    EXPECT_EQ(ui->Focused(), &top);
    PressKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(ui->Focused(), &middle);
    EXPECT_EQ(middle.State(), UI::SelectionState::Focused);
    PressKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(ui->Focused(), &right);
    PressKey(SDL_SCANCODE_RIGHT); // nothing further right: stays
    EXPECT_EQ(ui->Focused(), &right);
    PressKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks.Clicks, 1);
}

TEST_F(RoutingTest, APressAfterItsWidgetWasDestroyedFindsWhatIsThereNow)
{
    Core::GameObject& canvas = MakeCanvas();
    UI::Button& doomed = MakeButton(canvas, "Doomed", {100, 100}, {300, 300});
    Frame();
    // Destruction waits for the next Frame. After that the reference doomed dangles and must not
    // be used.
    world.Destroy(doomed.GetGameObject());
    Frame();
    Tap(0, At(200, 200)); // must not touch the freed widget
    // The button was the only child, so the one node left is the canvas itself.
    EXPECT_EQ(canvas.GetComponent<UI::Canvas>()->NodeCount(), 1u);
}

TEST_F(RoutingTest, AGamepadDrivesMenusTooAndBIsTheBackKey)
{
    Core::GameObject& canvas = MakeCanvas();
    UI::Button& first = MakeButton(canvas, "First", {500, 500}, {280, 100});
    UI::Button& second = MakeButton(canvas, "Second", {500, 350}, {280, 100});
    ClickCount clicks;
    clicks.Watch(second);
    Frame();
    // Each change gets its own Frame, so a press and its release are never seen together in one
    // frame.
    auto pad = [&](SDL_GameControllerButton button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = 0;
        event.cbutton.button = static_cast<Uint8>(button);
        input.HandleSdlEvent(event);
        Frame();
    };
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(ui->Focused(), &first);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(ui->Focused(), &second);
    pad(SDL_CONTROLLER_BUTTON_A, true);
    pad(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(clicks.Clicks, 1);

    // The D-pad and A presses above must not count as back.
    EXPECT_FALSE(ui->WasBackPressed());
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.which = 0;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    input.HandleSdlEvent(b);
    Frame();
    EXPECT_TRUE(ui->WasBackPressed());
    // No release was sent for B. The flag holds only for the frame of the press, so it has to be
    // read before the next Frame.
    Frame(); // still held: pressed only once
    EXPECT_FALSE(ui->WasBackPressed());
}

TEST_F(RoutingTest, AFocusedWidgetUnderAVeilCannotBeReachedByKeys)
{
    Core::GameObject& screen = MakeCanvas(0, "Screen");
    UI::Button& beneath = MakeButton(screen, "Beneath", {100, 100}, {300, 120});
    Core::GameObject& popup = MakeCanvas(10, "Popup");
    Core::GameObject& veil = world.CreateGameObject("Veil", &popup.GetTransform());
    veil.AddComponent<UI::RectTransform>().Stretch();
    veil.AddComponent<UI::Image>().SetColour({0, 0, 0, 0.6f});
    UI::Button& ok = MakeButton(popup, "Ok", {500, 300}, {300, 120});
    Frame();
    // Focus is set from code because a tap could not get through the veil to Beneath.
    ui->SetFocus(&beneath); // focused before the popup opened
    // Ok starts at x 500, to the right of Beneath's edge at 400, so there is a widget to move to
    // in this direction.
    PressKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(ui->Focused(), &ok); // moved onto the popup, never to what the veil covers
}
