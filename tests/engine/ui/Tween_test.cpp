// Tweens: durations, delays, chains, endless yo-yo, callbacks, scaled time,
// several tweens on one property, and a tween dying with its target.
#include "UiFixture.h"

#include "engine/core/Time.h"

#include <vector>

using namespace UiTest;

namespace {
class TweenTest : public UiFixture {
protected:
    UI::Tweens& Tweens() { return ui->GetTweens(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Frame(0.1);
    }
};
} // namespace

TEST_F(TweenTest, MovesWithDelayThenChainsAndCallsBack)
{
    Core::GameObject& canvas = MakeCanvas();
    auto& rect = *MakeRect(canvas, "Panel", {0, 0}, {100, 100}).GetComponent<UI::RectTransform>();
    std::vector<std::string> log;
    UI::Tween& in = Tweens().Move(rect, {100, 0}, 0.4f).SetEase(UI::Ease::Linear).SetDelay(0.2f);
    in.OnComplete([&] { log.push_back("in done"); });
    UI::Tween& out = Tweens().Move(rect, {100, 50}, 0.2f).SetEase(UI::Ease::Linear);
    out.OnComplete([&] { log.push_back("out done"); });
    in.Then(out);

    Frames(2); // the delay
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, 0.0f);
    Frames(2);
    EXPECT_NEAR(rect.AnchoredPosition.x, 50.0f, 1e-3f);
    Frames(2);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, 100.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"in done"}));
    Frames(1);
    EXPECT_NEAR(rect.AnchoredPosition.y, 25.0f, 1e-3f); // the chained move starts where the first ended
    Frames(2);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.y, 50.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"in done", "out done"}));
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, AnEndlessYoYoGoesBackAndForthAndNeverCompletes)
{
    std::vector<float> values;
    bool completed = false;
    Tweens()
        .Number(0.0f, 10.0f, 0.2f, [&](float v) { values.push_back(v); })
        .SetEase(UI::Ease::Linear)
        .SetLoops(-1, true)
        .OnComplete([&] { completed = true; });
    Frames(8);
    ASSERT_EQ(values.size(), 8u);
    const std::vector<float> expected{5, 10, 5, 0, 5, 10, 5, 0};
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-3f) << i;
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens().Count(), 1u);
}

TEST_F(TweenTest, UnscaledByDefaultSoMenusAnimateDuringAPauseScaledOnRequest)
{
    float menu = 0.0f;
    float game = 0.0f;
    Tweens().Number(0, 1, 1.0f, [&](float v) { menu = v; }).SetEase(UI::Ease::Linear);
    Tweens().Number(0, 1, 1.0f, [&](float v) { game = v; }).SetEase(UI::Ease::Linear).SetScaled(true);
    Core::Time::SetTimeScale(0.0f);
    Frames(5);
    Core::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(menu, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(game, 0.0f);
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyApplyInOrderAndOneDiesWithItsTarget)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& panel = MakeRect(canvas, "Panel", {0, 0}, {100, 100});
    auto& image = panel.AddComponent<UI::Image>();
    Tweens().Alpha(image, 0.0f, 1.0f).SetEase(UI::Ease::Linear);
    UI::Tween& later = Tweens().Alpha(image, 1.0f, 1.0f).SetEase(UI::Ease::Linear).SetDelay(0.5f);
    (void)later;
    Frames(5); // only the first has run
    EXPECT_NEAR(image.GetColour().a, 0.5f, 1e-4f);
    Frames(1); // the second starts from 0.4 (the first's write this frame comes first) towards 1
    EXPECT_NEAR(image.GetColour().a, 0.4f + 0.6f * 0.1f, 1e-4f);

    int updates = 0;
    Tweens().Colour(image, {1, 0, 0, 1}, 1.0f).OnUpdate([&](float) { ++updates; });
    Frames(1);
    world.Destroy(panel); // at the end of the next frame: it still animates in that one
    Frames(3);            // then no writes into the freed image, no complete call
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Tweens().Count(), 0u);
}
