// The widget gallery (toolkit widgets and the game's wrappers, with locale
// keys) drawn for real under SDL's offscreen driver at a desktop
// size and a phone's landscape size: each widget's pixels are where its
// rectangle says, in the theme's colours, in a handful of draw calls. The
// PNGs are written to build/<preset>/test-output/ui/.
#include "GameUiFixture.h"

#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/texture/Image.h"
#include "engine/render/ui2d/UiLayer.h"
#include "engine/ui/UiFont.h"
#include "game/services/LocalizationManager.h"

#include <SDL_loadso.h>

#include <filesystem>

using namespace GameUiTest;
using Engine::Math::Vec4;

namespace {

const Vec4 c_backdrop{0.80f, 0.88f, 0.96f, 1.0f};

class GalleryScreenshotTest : public GameUiFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Keeps Mesa nameable under LeakSanitizer (see the render tests).
        static void* const keepEgl = SDL_LoadObject("libEGL.so.1");
        (void)keepEgl;
        GameUiFixture::SetUp();
        UI::UseUiFont();
        auto& locales = Game::Services::LocalizationManager::Instance();
        locales.Initialize();
        locales.SwitchLanguage(Game::Services::Language::EN);
        _platform = std::make_unique<Platform::Platform>(true);
        Platform::WindowSettings settings;
        settings.Width = GetParam().first;
        settings.Height = GetParam().second;
        settings.Hidden = true;
        settings.VSync = false;
        _window = std::make_unique<Platform::Window>(settings);
    }
    void TearDown() override
    {
        GameUiFixture::TearDown();
        UI::ReleaseUiTextures();
        _layer.reset();
        _window.reset();
        _platform.reset();
    }

    Render::Image Draw(UI::Canvas& canvas, int& drawCalls)
    {
        const int w = GetParam().first;
        const int h = GetParam().second;
        if (!_layer)
            _layer = std::make_unique<Render::UiLayer>();
        for (int frame = 0; frame < 2; ++frame) { // the second frame has every glyph uploaded
            glClearColor(c_backdrop.r, c_backdrop.g, c_backdrop.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            _layer->BeginFrame();
            canvas.DrawUi(*_layer);
            drawCalls = _layer->EndFrame(w, h);
        }
        glFinish();
        Render::Image image = Render::Image::Filled(w, h, Vec4(0.0f));
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(w * h * 4));
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int y = 0; y < h; ++y)
            std::copy_n(rows.data() + static_cast<std::size_t>((h - 1 - y) * w * 4), w * 4,
                        image.Pixels.data() + static_cast<std::size_t>(y * w * 4));
        return image;
    }

    std::unique_ptr<Platform::Platform> _platform;
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Render::UiLayer> _layer;
};

Core::GameObject* Find(Core::GameObject& root, const std::string& name)
{
    Core::GameObject* found = nullptr;
    root.VisitHierarchy(
        [&](Core::GameObject& object) {
            if (!found && object.Name() == name)
                found = &object;
            return !found;
        },
        true);
    return found;
}

Render::UiRect RectOf(Core::GameObject& root, const std::string& name)
{
    Core::GameObject* object = Find(root, name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<UI::RectTransform>()->ScreenRect() : Render::UiRect{};
}

Vec4 Palette(const char* name) { return *UI::Theme::Main().FindColour(name); }

// The pixel at a point given as fractions of a rectangle.
Vec4 PixelIn(const Render::Image& image, const Render::UiRect& rect, float fx, float fy)
{
    return image.At(static_cast<int>(rect.X + rect.Width * fx), static_cast<int>(rect.Y + rect.Height * fy));
}

::testing::AssertionResult Near(const Vec4& actual, const Vec4& expected, float tolerance = 0.05f)
{
    const Vec4 diff = glm::abs(Vec4(Math::Vec3(actual), 1.0f) - Vec4(Math::Vec3(expected), 1.0f));
    if (diff.r <= tolerance && diff.g <= tolerance && diff.b <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ")";
}

} // namespace

TEST_P(GalleryScreenshotTest, EveryWidgetDrawsWhereItsRectangleIsInTheThemesColours)
{
    const auto [width, height] = GetParam();
    SetScreen({static_cast<float>(width), static_cast<float>(height)});
    Core::GameObject* gallery = Core::Resources::LoadTemplate("ui/UiGallery");
    ASSERT_NE(gallery, nullptr);
    Core::GameObject& screen = world.Instantiate(*gallery);
    Frame();
    Frame();
    int drawCalls = 0;
    const Render::Image image = Draw(*screen.GetComponent<UI::Canvas>(), drawCalls);
    const std::filesystem::path folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "ui";
    std::filesystem::create_directories(folder);
    image.SavePng((folder / ("UiGallery_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string());

    // Shapes and text share the font's atlas: the whole screen is one draw call.
    EXPECT_LE(drawCalls, 2);
    EXPECT_TRUE(Near(image.At(2, 2), c_backdrop)); // nothing drawn in the corner

    // Buttons: the face in its colour, the caption white on it, the lifted edge below it.
    const Render::UiRect play = RectOf(screen, "Play");
    EXPECT_TRUE(Near(PixelIn(image, play, 0.94f, 0.5f), Palette("sky")));
    EXPECT_TRUE(Near(image.At(static_cast<int>(play.X + play.Width * 0.5f), static_cast<int>(play.Bottom()) + 2),
                     Palette("skyDeep")));
    const Render::UiRect shop = RectOf(screen, "Shop");
    EXPECT_TRUE(Near(PixelIn(image, shop, 0.94f, 0.5f), Palette("white")));
    const Render::UiRect pause = RectOf(screen, "Pause");
    EXPECT_TRUE(Near(PixelIn(image, pause, 0.5f, 0.15f), Palette("sky")));
    EXPECT_TRUE(Near(PixelIn(image, pause, 0.02f, 0.02f), c_backdrop, 0.08f)); // round: the corner is empty

    // The panels are snow white with rounded corners.
    const Render::UiRect panel = RectOf(screen, "Values");
    EXPECT_TRUE(Near(PixelIn(image, panel, 0.5f, 0.97f), Palette("snow")));
    EXPECT_TRUE(Near(image.At(static_cast<int>(panel.X) + 1, static_cast<int>(panel.Y) + 1), c_backdrop, 0.08f));

    // Toggles: the music switch is on (green), the sound switch off (frost).
    const Render::UiRect music = RectOf(Find(screen, "Music") ? *Find(screen, "Music") : screen, "Switch");
    EXPECT_TRUE(Near(PixelIn(image, music, 0.2f, 0.5f), Palette("pine")));
    const Render::UiRect sound = RectOf(*Find(screen, "Sounds"), "Switch");
    EXPECT_TRUE(Near(PixelIn(image, sound, 0.85f, 0.5f), Palette("frost")));

    // The progress bar is filled to 65 %; the timer's ring to 70 % clockwise from the top.
    const Render::UiRect bar = RectOf(screen, "Progress bar");
    EXPECT_TRUE(Near(PixelIn(image, bar, 0.3f, 0.5f), Palette("pine")));
    EXPECT_TRUE(Near(PixelIn(image, bar, 0.85f, 0.5f), Palette("mist")));
    const Render::UiRect timer = RectOf(screen, "Timer");
    EXPECT_TRUE(Near(PixelIn(image, timer, 0.85f, 0.5f), Palette("sun"))); // a quarter round: filled
    EXPECT_TRUE(Near(PixelIn(image, timer, 0.2f, 0.3f), Palette("mist"))); // the last stretch: empty

    // The scroll list clips its rows to its view: the fourth row is cut at the view's bottom.
    const Render::UiRect list = RectOf(screen, "Task list");
    const int below = static_cast<int>(list.Bottom()) + 3;
    EXPECT_FALSE(Near(image.At(static_cast<int>(list.X + list.Width * 0.5f), below), Palette("white"), 0.02f));

    // The title comes from the English table; labels have ink.
    EXPECT_EQ(Find(screen, "Title")->GetComponent<UI::Label>()->Text(), "Widget gallery");
    const Render::UiRect title = RectOf(screen, "Title");
    int ink = 0;
    for (int y = static_cast<int>(title.Y); y < static_cast<int>(title.Bottom()); y += 2)
        for (int x = static_cast<int>(title.X); x < static_cast<int>(title.X + title.Width * 0.5f); x += 2)
            ink += Near(image.At(x, y), Palette("ink"), 0.1f) ? 1 : 0;
    EXPECT_GT(ink, 50);

    // Touch targets stay at least 48 dp (about 86 canvas units on a 1080-pixel-high phone) for the main buttons.
    EXPECT_GE(play.Height / screen.GetComponent<UI::Canvas>()->ScaleFactor(), 86.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryScreenshotTest,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));
