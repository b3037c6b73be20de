// The UI toolkit per frame on a screen of 200 widgets (a shop's worth of
// buttons, each a rounded face with a caption, in a scroll list with a
// vertical layout group): the layout pass, and the drawing into one batch.
// Targets: layout and drawing under 0.5 ms of CPU together, at most 10 draw calls.
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlasTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiTypes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;

namespace {

// Must stay even: the screen splits it over two columns, c_widgets / 2 = 100 rows each, and the
// "widgets" counter reports this constant rather than a count of what was built.
constexpr int c_widgets = 200;

// Builds the whole screen in its constructor. World owns the objects, so Canvas is only a borrowed
// pointer that is valid as long as World lives.
struct BenchScreen {
    Core::World World;
    UI::Canvas* Canvas = nullptr;

    BenchScreen()
    {
        World.MakeCurrent();
        // The registry is shared by the process, so the types may already be there. One name,
        // "SpriteSheet", is taken as the sign that the whole UI set is registered.
        if (!Core::TypeRegistry::Main().Find("SpriteSheet"))
            UI::RegisterUiTypes(Core::TypeRegistry::Main());
        UI::UseUiFont();
        Core::GameObject& root = World.CreateGameObject("Shop");
        root.AddComponent<UI::RectTransform>();
        Canvas = &root.AddComponent<UI::Canvas>();
        // Two columns of 100 rows: a clipped list each, as the shop pages are.
        for (int column = 0; column < 2; ++column) {
            Core::GameObject& view = World.CreateGameObject("View", &root.GetTransform());
            // The x of the first argument is 0 for column 0 and 0.5 for column 1; that is all that
            // separates the two lists.
            view.AddComponent<UI::RectTransform>().Place({0.5f * static_cast<float>(column), 0}, {0, 0}, {20, 20},
                                                         {600, 680});
            view.AddComponent<UI::Image>().SetSprite("Panel");
            view.AddComponent<UI::RectMask>();
            auto& scroll = view.AddComponent<UI::ScrollRect>();
            Core::GameObject& content = World.CreateGameObject("Content", &view.GetTransform());
            auto& contentRect = content.AddComponent<UI::RectTransform>();
            // The height starts at 0 because the ContentSizeFitter below takes it from the layout
            // group. With 100 rows of 88 and a spacing of 8 that is 8800 + 99 * 8 = 9592 before
            // any padding, far more than the 680 of the view, so most rows lie outside the clip.
            contentRect.Place({0, 1}, {0, 1}, {0, 0}, {600, 0});
            auto& group = content.AddComponent<UI::VerticalLayoutGroup>();
            group.Spacing = 8;
            group.ForceExpandWidth = true;
            content.AddComponent<UI::ContentSizeFitter>().VerticalFit = UI::FitMode::PreferredSize;
            scroll.Content = Core::Handle<UI::RectTransform>(&contentRect);
            for (int row = 0; row < c_widgets / 2; ++row) {
                Core::GameObject& button = World.CreateGameObject("Item", &content.GetTransform());
                button.AddComponent<UI::RectTransform>();
                button.AddComponent<UI::LayoutElement>().PreferredHeight = 88;
                auto& face = button.AddComponent<UI::Image>();
                face.SetSprite("Pill");
                face.Type = UI::ImageType::Sliced;
                face.ShadowColour = Math::Vec4(0.05f, 0.1f, 0.2f, 0.25f);
                button.AddComponent<UI::Button>();
                Core::GameObject& caption = World.CreateGameObject("Caption", &button.GetTransform());
                caption.AddComponent<UI::RectTransform>().Stretch(24, 0, 24, 0);
                auto& label = caption.AddComponent<UI::Label>();
                // The row number makes the captions within a column differ, while both columns
                // repeat the same 100 texts. The Cyrillic word and the long dash bring in glyphs
                // outside ASCII.
                label.SetText("Шапка " + std::to_string(row) + " — 1 200 XP");
                label.Format().VerticalAlign = Render::TextVerticalAlign::Middle;
            }
        }
        // One layout here gives the drawing benchmark placed widgets even when a filter runs it
        // without the layout benchmark.
        Canvas->LayOut({1280, 720});
    }
};

// The screen is built on the first call and shared by both benchmarks. Each calls this before its
// timed loop, so construction is not measured.
BenchScreen& Screen()
{
    static BenchScreen screen;
    return screen;
}

void BM_UI_Layout(benchmark::State& state)
{
    BenchScreen& screen = Screen();
    for (auto _ : state) {
        // The size is the one the constructor used and nothing changes between iterations, so this
        // times repeated layout of a settled screen, not the first layout.
        screen.Canvas->LayOut({1280, 720});
        benchmark::DoNotOptimize(screen.Canvas->NodeCount());
    }
    state.counters["widgets"] = c_widgets;
    state.counters["objects"] = static_cast<double>(screen.Canvas->NodeCount());
}
BENCHMARK(BM_UI_Layout)->Unit(benchmark::kMicrosecond);

void BM_UI_Draw(benchmark::State& state)
{
    BenchScreen& screen = Screen();
    Render::Font& font = *Render::Font::SharedDefault();
    // Textures are described by plain values. This function creates none and submits nothing to a
    // GPU, so the time is the CPU cost of building the batch.
    const Render::UiTexture atlas{1, font.Atlas().Width(), font.Atlas().Height(), true};
    Render::UiBatcher batch;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        // Each iteration is a full frame: Begin, the solid source, the drawing, then Finish. The
        // draw calls are read only after Finish.
        batch.Begin();
        batch.SetSolidSource(atlas, Render::GlyphAtlasTexture::SolidUv(font.Atlas()));
        UI::DrawContext context{batch,
                                atlas,
                                Render::UiTexture{2, 1024, 1024, false},
                                Render::GlyphAtlasTexture::SolidUv(font.Atlas()),
                                screen.Canvas->ScaleFactor(),
                                1.0f};
        screen.Canvas->DrawInto(context);
        batch.Finish();
        drawCalls = batch.DrawCalls().size();
        benchmark::DoNotOptimize(batch.Indices().data());
    }
    // The counters are set outside the timed loop and describe the last iteration, whose vertices
    // the batch still holds.
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
}
BENCHMARK(BM_UI_Draw)->Unit(benchmark::kMicrosecond);

} // namespace
