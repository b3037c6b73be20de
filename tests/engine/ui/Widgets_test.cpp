// Toggles and toggle groups, sliders, the scroll list, the stepped scroller
// and the text input, driven by SDL events and from code.
#include "UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <vector>

using namespace UiTest;

namespace {
class WidgetsTest : public UiFixture {
protected:
    UI::Toggle& MakeToggle(Core::GameObject& parent, const std::string& name, Vec2 min, UI::ToggleGroup* group)
    {
        Core::GameObject& object = MakeRect(parent, name, min, {120, 120});
        object.AddComponent<UI::Image>();
        auto& toggle = object.AddComponent<UI::Toggle>();
        toggle.Group = Core::Handle<UI::ToggleGroup>(group);
        if (group)
            toggle.Awake(); // joins the group now that it is set (data files set it before Awake)
        return toggle;
    }
};
} // namespace

TEST_F(WidgetsTest, AToggleGroupKeepsOneOnAndReportsEveryChange)
{
    Core::GameObject& canvas = MakeCanvas();
    auto& group = canvas.AddComponent<UI::ToggleGroup>();
    UI::Toggle& a = MakeToggle(canvas, "A", {100, 100}, &group);
    UI::Toggle& b = MakeToggle(canvas, "B", {300, 100}, &group);
    std::vector<std::string> changes;
    a.OnValueChanged.Add([&](bool on) { changes.push_back(std::string("a ") + (on ? "on" : "off")); });
    b.OnValueChanged.Add([&](bool on) { changes.push_back(std::string("b ") + (on ? "on" : "off")); });
    Frame();

    Tap(0, At(150, 150));
    Tap(0, At(350, 150));
    Tap(0, At(350, 150)); // the one that is on stays on: the group does not allow none
    EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "b on"})); // the others switch off first
    EXPECT_EQ(group.ActiveToggle(), &b);

    // From code, with the same events.
    a.SetIsOn(true);
    EXPECT_EQ(changes.back(), "a on");
    a.SetIsOn(true); // no change, no event
    EXPECT_EQ(changes.size(), 5u);
    a.SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes.size(), 5u);

    group.AllowSwitchOff = true;
    b.SetIsOn(true);
    b.SetIsOn(false);
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(WidgetsTest, ASliderRaisesItsChangeWhenTheValueChangesFromCodeOrFinger)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& object = MakeRect(canvas, "Volume", {100, 100}, {400, 60});
    object.AddComponent<UI::Image>();
    Core::GameObject& fill = world.CreateGameObject("Fill", &object.GetTransform());
    auto& fillRect = fill.AddComponent<UI::RectTransform>();
    fillRect.Stretch();
    fill.AddComponent<UI::Image>();
    auto& slider = object.AddComponent<UI::Slider>();
    slider.FillRect = Core::Handle<UI::RectTransform>(&fillRect);
    slider.MaxValue = 10.0f;
    slider.WholeNumbers = true;
    std::vector<float> values;
    slider.OnValueChanged.Add([&](float v) { values.push_back(v); });
    Frame();

    slider.SetValue(3.4f);  // rounds to 3
    slider.SetValue(3.0f);  // no change
    slider.SetValue(99.0f); // clamps to 10
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));

    FingerDown(0, At(200, 130)); // a quarter along the track
    Frame();
    FingerMove(0, At(400, 130)); // three quarters, dragged
    Frame();
    FingerMove(0, At(900, 600)); // far outside: still the slider's finger, clamped
    Frame();
    FingerUp(0, At(900, 600));
    Frame();
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f, 3.0f, 8.0f, 10.0f}));
    EXPECT_FLOAT_EQ(fillRect.AnchorMax.x, 1.0f);
    slider.SetValue(5.0f);
    Frame();
    EXPECT_NEAR(fill.GetComponent<UI::RectTransform>()->ScreenRect().Width, 200.0f, 1.0f);
}

namespace {
struct ScrollList {
    UI::ScrollRect* Scroll = nullptr;
    std::vector<UI::Button*> Rows;
    std::vector<int> Clicks;
};
} // namespace

TEST_F(WidgetsTest, TheScrollListClipsTakesOverDragsFromRowsAndGlides)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& view = MakeRect(canvas, "View", {100, 100}, {400, 400});
    view.AddComponent<UI::Image>();
    view.AddComponent<UI::RectMask>();
    auto& scroll = view.AddComponent<UI::ScrollRect>();
    Core::GameObject& content = world.CreateGameObject("Content", &view.GetTransform());
    auto& contentRect = content.AddComponent<UI::RectTransform>();
    contentRect.Place({0, 1}, {0, 1}, {0, 0}, {400, 0});
    auto& group = content.AddComponent<UI::VerticalLayoutGroup>();
    group.ForceExpandWidth = true;
    content.AddComponent<UI::ContentSizeFitter>().VerticalFit = UI::FitMode::PreferredSize;
    scroll.Content = Core::Handle<UI::RectTransform>(&contentRect);
    std::vector<int> clicks(20, 0);
    for (int i = 0; i < 20; ++i) {
        UI::Button& row = MakeButton(content, "Row" + std::to_string(i), {0, 0}, {400, 0});
        row.GetGameObject().AddComponent<UI::LayoutElement>().PreferredHeight = 100;
        row.OnClick.Add([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
    }
    Frame();
    EXPECT_FLOAT_EQ(scroll.MaxOffset().y, 2000.0f - 400.0f);

    // A tap on a row is the row's.
    Tap(0, At(300, 450)); // the top row lies 400..500 from the bottom... 500 - 50
    EXPECT_EQ(clicks[0], 1);

    // A drag starting on a row scrolls the list; the row gets no click.
    FingerDown(0, At(300, 150));
    Frame();
    for (int step = 1; step <= 5; ++step) {
        FingerMove(0, At(300, 150.0f + 60.0f * static_cast<float>(step)));
        Frame();
    }
    EXPECT_TRUE(scroll.IsDragging());
    const float afterDrag = scroll.Offset().y;
    EXPECT_NEAR(afterDrag, 300.0f, 1.0f);
    FingerUp(0, At(300, 450));
    Frame();
    int total = 0;
    for (int c : clicks)
        total += c;
    EXPECT_EQ(total, 1);

    // Released moving: it glides on, slower and slower, then stops.
    const float first = scroll.Offset().y;
    for (int i = 0; i < 5; ++i)
        Frame();
    const float second = scroll.Offset().y;
    EXPECT_GT(second, first);
    for (int i = 0; i < 300; ++i)
        Frame();
    const float rest = scroll.Offset().y;
    Frame();
    EXPECT_EQ(scroll.Offset().y, rest);
    EXPECT_LE(rest, scroll.MaxOffset().y);

    // Rows outside the view are clipped away: a press below the view misses them.
    Tap(0, At(300, 60));
    total = 0;
    for (int c : clicks)
        total += c;
    EXPECT_EQ(total, 1);

    // Pulled past the top, it springs back.
    scroll.ScrollTo({0, 0});
    Frame();
    FingerDown(0, At(300, 450));
    Frame();
    FingerMove(0, At(300, 300)); // down: pulls past the top
    Frame();
    EXPECT_LT(scroll.Offset().y, 0.0f);
    FingerUp(0, At(300, 300));
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_FLOAT_EQ(scroll.Offset().y, 0.0f);
}

TEST_F(WidgetsTest, TheSteppedScrollerSnapsToPagesAndTurnsOnAFlick)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& view = MakeRect(canvas, "Pages", {0, 100}, {600, 300});
    view.AddComponent<UI::Image>();
    auto& stepper = view.AddComponent<UI::StepScroller>();
    Core::GameObject& content = world.CreateGameObject("Content", &view.GetTransform());
    auto& contentRect = content.AddComponent<UI::RectTransform>();
    contentRect.Place({0, 0}, {0, 0}, {0, 0}, {1800, 300});
    stepper.Content = Core::Handle<UI::RectTransform>(&contentRect);
    for (int i = 0; i < 3; ++i)
        MakeRect(content, "Page" + std::to_string(i), {600.0f * static_cast<float>(i), 0}, {600, 300});
    std::vector<int> steps;
    stepper.OnStepChanged.Add([&](int step) { steps.push_back(step); });
    Frame();

    // A quick flick of a sixth of a page turns it.
    FingerDown(0, At(400, 250));
    Frame();
    FingerMove(0, At(340, 250));
    Frame();
    FingerMove(0, At(300, 250));
    Frame();
    FingerUp(0, At(300, 250));
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(stepper.Step(), 1);
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition.x, -600.0f);

    // A slow drag of less than half a page settles back.
    FingerDown(0, At(400, 250));
    Frame();
    for (int i = 1; i <= 20; ++i) {
        FingerMove(0, At(400.0f - 10.0f * static_cast<float>(i), 250));
        for (int j = 0; j < 5; ++j)
            Frame();
    }
    FingerUp(0, At(200, 250));
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(stepper.Step(), 1);
    stepper.SetStep(7, false);
    EXPECT_EQ(stepper.Step(), 2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(WidgetsTest, TheTextInputTakesTypedTextWithALimitAndEndsOnEnter)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& object = MakeRect(canvas, "Name", {100, 100}, {500, 90});
    object.AddComponent<UI::Image>();
    Core::GameObject& text = world.CreateGameObject("Text", &object.GetTransform());
    text.AddComponent<UI::RectTransform>().Stretch(20, 0, 20, 0);
    auto& label = text.AddComponent<UI::Label>();
    Core::GameObject& caret = world.CreateGameObject("Caret", &object.GetTransform());
    caret.AddComponent<UI::RectTransform>().Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {4, 50});
    auto& caretImage = caret.AddComponent<UI::Image>();
    auto& field = object.AddComponent<UI::InputField>();
    field.TextLabel = Core::Handle<UI::Label>(&label);
    field.Caret = Core::Handle<UI::Image>(&caretImage);
    field.CharacterLimit = 6;
    std::vector<std::string> ended;
    field.OnEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    Frame();
    EXPECT_FALSE(caretImage.Enabled());

    Tap(0, At(300, 145));
    EXPECT_TRUE(field.IsEditing());
    EXPECT_TRUE(caretImage.Enabled());
    const float caretAtStart = caret.GetComponent<UI::RectTransform>()->AnchoredPosition.x;
    input.QueueText("Пингв");
    Frame();
    Frame();
    EXPECT_EQ(field.Text(), "Пингв");
    EXPECT_GT(caret.GetComponent<UI::RectTransform>()->AnchoredPosition.x, caretAtStart + 50.0f);
    input.QueueText("ин!!"); // only one more fits
    Frame();
    EXPECT_EQ(field.Text(), "Пингви");
    PressKey(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(field.Text(), "Пингв");
    PressKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(ended, (std::vector<std::string>{"Пингв"}));

    // A press elsewhere ends the edit too.
    Tap(0, At(300, 145));
    Tap(0, At(900, 600));
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(ended.size(), 2u);
}
