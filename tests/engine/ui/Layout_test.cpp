// Rect layout: anchors, pivots, canvas scaling, layout groups and size
// fitters, measured right after LayOut.
#include "UiFixture.h"

#include "engine/core/StoredSettings.h"

using namespace UiTest;
using Engine::Render::UiRect;

namespace {
class LayoutTest : public UiFixture {};

// The rectangle in screen pixels, with Y running down from the top, as the last LayOut left it.
// The object must have a RectTransform, as the pointer isn't checked.
UiRect Screen(Core::GameObject& object) { return object.GetComponent<UI::RectTransform>()->ScreenRect(); }
} // namespace

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceRectanglesOnTheReferenceScreen)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& panel = world.CreateGameObject("Panel", &canvas.GetTransform());
    // On the 1280x720 canvas this leaves 1280 - 40 - 60 = 1180 by 720 - 20 - 80 = 620.
    panel.AddComponent<UI::RectTransform>().Stretch(40, 20, 60, 80); // left, top, right, bottom
    Core::GameObject& badge = world.CreateGameObject("Badge", &panel.GetTransform());
    // Top-right corner, pivot at its own top-right, 10 units in from both sides.
    badge.AddComponent<UI::RectTransform>().Place({1, 1}, {1, 1}, {-10, -10}, {100, 50});
    canvas.GetComponent<UI::Canvas>()->LayOut({1280, 720});

    EXPECT_EQ(Screen(panel), (UiRect{40, 20, 1180, 620}));
    // The panel's top-right corner is at (1220, 20). Offsets count Y upwards, so -10 moves the
    // badge down: its right edge is 1210, its left 1210 - 100 = 1110 and its top 30.
    EXPECT_EQ(Screen(badge), (UiRect{1110, 30, 100, 50}));
    EXPECT_EQ(badge.GetComponent<UI::RectTransform>()->Size(), Vec2(100, 50));
}

TEST_F(LayoutTest, OneLayoutServesAPhoneInLandscapeAndADesktopWindow)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& button = MakeRect(canvas, "Button", {0, 0}, {200, 100});
    // Anchored to the middle of the bottom edge and raised by 40 units, so it stays centred
    // whatever the canvas width.
    button.GetComponent<UI::RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 40}, {200, 100});
    auto& scaler = *canvas.GetComponent<UI::Canvas>();

    scaler.LayOut({2400, 1080}); // matched to the height: 1080 / 720
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 1.5f);
    // In canvas units the left edge is 1600 / 2 - 100 = 700, times 1.5 is 1050. The bottom is 1080
    // - 40 × 1.5 = 1020, less the height of 150 gives 870.
    EXPECT_EQ(Screen(button), (UiRect{1050, 870, 300, 150}));
    EXPECT_FLOAT_EQ(scaler.Size().x, 1600.0f); // wider phones show more canvas, not bigger buttons

    // Laying out the same canvas again must leave nothing over from the larger screen: at scale 1
    // the left edge is 640 - 100 and the top 720 - 40 - 100.
    scaler.LayOut({1280, 720});
    EXPECT_EQ(Screen(button), (UiRect{540, 580, 200, 100}));
}

TEST_F(LayoutTest, ScaleBlendsWidthAndHeightAndTheUiScaleSettingMultipliesIt)
{
    Core::GameObject& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<UI::Canvas>();
    // Match 0 follows the width, 1 the height. Halfway between the ratios 2 and 1 the expected
    // scale is their geometric mean, about 1.414, and not the average 1.5.
    struct Case {
        float Match;
        float UiScale;
        float Expected;
    };
    // 2560×720: twice the width, the same height.
    for (const Case& c :
         {Case{0.0f, 1.0f, 2.0f}, Case{1.0f, 1.0f, 1.0f}, Case{0.5f, 1.0f, std::sqrt(2.0f)}, Case{1.0f, 1.5f, 1.5f}}) {
        scaler.MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(scaler.ScaleFor({2560, 720}, c.UiScale), c.Expected, 1e-5f) << c.Match << " " << c.UiScale;
    }

    // Values outside 0.8 to 1.5 are clamped, and the clamped value is what gets stored, not the 3
    // that was asked for.
    ui->SetUiScale(3.0f);
    EXPECT_FLOAT_EQ(ui->UiScale(), 1.5f);
    EXPECT_EQ(Core::StoredSettings::Main().GetString("ui.scale"), "1.5");
    ui->SetUiScale(0.1f);
    EXPECT_FLOAT_EQ(ui->UiScale(), 0.8f);
    // The setting is written to the main store, which isn't owned by this test, so it is put back
    // to 1 rather than left at 0.8.
    ui->SetUiScale(1.0f);
}

TEST_F(LayoutTest, VerticalGroupStacksRowsAndShareSpareRoomByFlexibility)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& column = MakeRect(canvas, "Column", {100, 100}, {300, 500});
    auto& group = column.AddComponent<UI::VerticalLayoutGroup>();
    group.Padding = {10, 20, 10, 30}; // left, top, right, bottom
    group.Spacing = 5;
    // Rows are made 50 wide but come out at the column's inner width, 300 - 10 - 10 = 280.
    group.ForceExpandWidth = true;
    std::vector<Core::GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        Core::GameObject& row = MakeRect(column, "Row" + std::to_string(i), {0, 0}, {50, 50});
        auto& element = row.AddComponent<UI::LayoutElement>();
        element.PreferredHeight = 100;
        // Only the last row is flexible, so it takes all the spare height and the other two keep
        // their preferred 100.
        element.FlexibleHeight = i == 2 ? 1.0f : 0.0f;
        rows.push_back(&row);
    }
    canvas.GetComponent<UI::Canvas>()->LayOut({1280, 720});

    // Column top is at 720 - 600 = 120 on screen; padding 20; rows 100, 100, then the rest.
    EXPECT_EQ(Screen(*rows[0]), (UiRect{110, 140, 280, 100}));
    // The first row ends at 140 + 100 = 240, and the spacing of 5 follows.
    EXPECT_EQ(Screen(*rows[1]), (UiRect{110, 245, 280, 100}));
    // 500 - 20 - 30 - 2×5 - 200 = 240 for the flexible row.
    EXPECT_EQ(Screen(*rows[2]), (UiRect{110, 350, 280, 240}));
    EXPECT_FLOAT_EQ(rows[2]->GetComponent<UI::RectTransform>()->Size().y, 240.0f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsRowsAndIsMeasurableRightAfterLayOut)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& content = MakeRect(canvas, "Content", {0, 0}, {400, 0});
    // Pinned by its top-left corner, with a height of 0 that the fitter has to replace.
    content.GetComponent<UI::RectTransform>()->Place({0, 1}, {0, 1}, {0, 0}, {400, 0});
    auto& group = content.AddComponent<UI::VerticalLayoutGroup>();
    group.Spacing = 10;
    group.ForceExpandWidth = true;
    content.AddComponent<UI::ContentSizeFitter>().VerticalFit = UI::FitMode::PreferredSize;
    auto& canvasComponent = *canvas.GetComponent<UI::Canvas>();
    for (int i = 0; i < 4; ++i) {
        Core::GameObject& row = MakeRect(content, "Row", {0, 0}, {400, 0});
        row.AddComponent<UI::LayoutElement>().PreferredHeight = 90;
    }
    canvasComponent.LayOut({1280, 720});
    const auto& rect = *content.GetComponent<UI::RectTransform>();
    // Four rows of 90 and three gaps of 10, as spacing goes only between rows: 390.
    EXPECT_FLOAT_EQ(rect.Size().y, 4 * 90 + 3 * 10);
    EXPECT_FLOAT_EQ(rect.SizeDelta.y, 390.0f); // written back for code that reads the rectangle

    // A label's height follows its wrapped text.
    Core::GameObject& text = MakeRect(content, "Text", {0, 0}, {400, 0});
    auto& label = text.AddComponent<UI::Label>();
    label.SetSize(30);
    label.SetText("A long line of text that has to wrap at least once in four hundred units");
    // The label was added after the first pass, so a second one is needed to measure it and grow
    // the content. The reference taken above then reads the new size.
    canvasComponent.LayOut({1280, 720});
    const float textHeight = text.GetComponent<UI::RectTransform>()->Size().y;
    // The exact height depends on the font, so only a range is checked. 60 is twice the text size,
    // which a single line should not reach.
    EXPECT_GT(textHeight, 60.0f);
    EXPECT_LT(textHeight, 200.0f);
    // The fifth child adds its own height and one more gap.
    EXPECT_FLOAT_EQ(rect.Size().y, 390.0f + 10.0f + textHeight);
}

TEST_F(LayoutTest, HorizontalGroupSizesLabelsToTheirText)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& row = MakeRect(canvas, "Row", {0, 0}, {1000, 100});
    auto& group = row.AddComponent<UI::HorizontalLayoutGroup>();
    group.Spacing = 20;
    group.Alignment = UI::ChildAlignment::MiddleCenter;
    // Both labels start with a zero size, so any width they end up with comes from measuring their
    // text.
    Core::GameObject& shortLabel = MakeRect(row, "Short", {0, 0}, {0, 0});
    shortLabel.AddComponent<UI::Label>().SetText("Go");
    Core::GameObject& longLabel = MakeRect(row, "Long", {0, 0}, {0, 0});
    longLabel.AddComponent<UI::Label>().SetText("Go down the mountain");
    canvas.GetComponent<UI::Canvas>()->LayOut({1280, 720});

    const UiRect a = Screen(shortLabel);
    const UiRect b = Screen(longLabel);
    EXPECT_GT(b.Width, 5.0f * a.Width);
    // At 1280x720 the scale is 1, so the 20 units of spacing are 20 pixels on screen.
    EXPECT_NEAR(b.X - a.Right(), 20.0f, 1.0f);
    // Centred in the row as a block.
    EXPECT_NEAR(a.X - 0.0f, 1000.0f - b.Right(), 2.0f);
}

TEST_F(LayoutTest, InactiveObjectsTakeNoRoomAndNonUiChildrenAreSkipped)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& column = MakeRect(canvas, "Column", {0, 0}, {200, 400});
    column.AddComponent<UI::VerticalLayoutGroup>();
    // The hidden row comes before the shown one. If it took room, the shown row would start 100
    // pixels lower, at 420 instead of 320.
    Core::GameObject& hidden = MakeRect(column, "Hidden", {0, 0}, {0, 0});
    hidden.AddComponent<UI::LayoutElement>().PreferredHeight = 100;
    hidden.SetActive(false);
    Core::GameObject& shown = MakeRect(column, "Shown", {0, 0}, {0, 0});
    shown.AddComponent<UI::LayoutElement>().PreferredHeight = 100;
    // A plain object with no RectTransform, placed right under the layout group to check that the
    // group passes over it.
    world.CreateGameObject("Not UI", &column.GetTransform());
    auto& canvasComponent = *canvas.GetComponent<UI::Canvas>();
    canvasComponent.LayOut({1280, 720});
    EXPECT_EQ(Screen(shown).Y, 320.0f); // the column's top row
    // The canvas and the four objects made under it come to five, yet only three are counted as
    // nodes.
    EXPECT_EQ(canvasComponent.NodeCount(), 3u);
}
