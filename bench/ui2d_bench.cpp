// The UI's CPU side per frame: batching a full screen, and laying out a label
// when its text changes.
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui2d/UiBatcher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine::Render;

namespace {

Font& BenchFont()
{
    // Opened on the first call and kept until exit, so both benchmarks share one font and neither
    // times the opening.
    static std::shared_ptr<Font> font = Font::OpenSystemDefault();
    return *font;
}

// A shop page: panel, 3 canvases, a clipped list of 40 items with icon,
// background and two labels each, a progress bar and a timer.
void BM_Ui2d_ShopScreen(benchmark::State& state)
{
    Font& font = BenchFont();
    const UiTexture atlas{1, font.Atlas().Width(), font.Atlas().Height(), true};
    const UiTexture sprites{2, 1024, 1024, false};
    // Two labels for each of the 40 rows, laid out once before the loop, so a frame measures
    // batching and no text layout. Even entries repeat one string; odd ones differ by their
    // number.
    std::vector<TextLayout> labels(80);
    for (std::size_t i = 0; i < labels.size(); ++i)
        LayOutText(font, i % 2 ? "Шапка " + std::to_string(i) : "1 200 XP — it’s yours…", {0, 0, 200, 24}, TextStyle{},
                   labels[i]);
    UiBatcher batch;
    for (auto _ : state) {
        batch.Begin();
        // DrawRect takes no texture of its own. Pointing the solid source at the atlas lets the
        // row backgrounds use the same texture as their labels.
        batch.SetSolidSource(atlas, {0, 0, 0.001f, 0.001f});
        batch.SetCanvas(0);
        batch.DrawNineSlice({0, 0, 1280, 720}, sprites, {0, 0, 0.25f, 0.25f}, {16, 16, 16, 16}, {1, 1, 1, 1});
        batch.SetCanvas(1);
        // The clip covers y from 100 to 660. Row 0 (80 to 144) crosses its top edge, row 8 (640 to
        // 704) its bottom edge, and rows 9 to 39 lie wholly outside, so most of the list exercises
        // clipping.
        batch.PushClip({40, 100, 600, 560});
        for (int i = 0; i < 40; ++i) {
            const float y = 80.0f + 70.0f * static_cast<float>(i);
            batch.DrawRect({40, y, 600, 64}, {0.2f, 0.3f, 0.5f, 0.8f});
            batch.DrawText(labels[static_cast<std::size_t>(2 * i)], atlas, {110, y + 8});
            batch.DrawText(labels[static_cast<std::size_t>(2 * i + 1)], atlas, {110, y + 36});
        }
        // Must come before the progress bar, which starts at x = 700 while the clip ends at 640.
        batch.PopClip();
        batch.DrawFilled({700, 650, 500, 20}, atlas, {0, 0, 0.001f, 0.001f},
                         {UiFillMethod::Horizontal, UiFillOrigin::Left, 0.6f, true}, {0, 1, 0, 1});
        batch.SetCanvas(2);
        batch.DrawFilled({1180, 20, 80, 80}, sprites, {0.5f, 0, 0.1f, 0.1f},
                         {UiFillMethod::Radial360, UiFillOrigin::Top, 0.7f, true}, {1, 1, 1, 1});
        batch.Finish();
        benchmark::DoNotOptimize(batch.DrawCalls().data());
    }
    // Read from the last frame; every iteration batches the same screen, so it stands for all of
    // them.
    state.counters["draw_calls"] = static_cast<double>(batch.DrawCalls().size());
    state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
}
BENCHMARK(BM_Ui2d_ShopScreen);

void BM_Text_LayoutParagraph(benchmark::State& state)
{
    Font& font = BenchFont();
    // Mixes Latin, Cyrillic and Chinese, so one layout has to deal with several scripts.
    const std::string text = "Ride down the slope, jump the kicker and grab the board — it’s worth a lot… "
                             "Прыгай с трамплина и держи доску! 跳跃并抓住滑板。";
    TextStyle style;
    // The argument switches automatic sizing, so the two registered runs show what it adds to the
    // same paragraph.
    style.AutoSize = state.range(0) != 0;
    style.OutlineWidth = 2;
    TextLayout layout;
    for (auto _ : state) {
        LayOutText(font, text, {0, 0, 400, 160}, style, layout);
        benchmark::DoNotOptimize(layout.Quads.data());
    }
}
BENCHMARK(BM_Text_LayoutParagraph)->Arg(0)->Arg(1);

} // namespace
