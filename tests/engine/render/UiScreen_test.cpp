// One UI screen drawn for real under SDL's offscreen driver: the batcher, the
// GL step and the text atlas together, checked on pixels and draw calls.
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/texture/Image.h"
#include "engine/render/ui2d/UiLayer.h"

#include <SDL_loadso.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace Engine;
using namespace Engine::Render;
using Engine::Math::Vec4;

namespace {

constexpr int c_width = 320;
constexpr int c_height = 180;
const Vec4 c_sky{0.45f, 0.7f, 0.95f, 1.0f};
const Vec4 c_border{0.1f, 0.2f, 0.5f, 1.0f};
const Vec4 c_itemA{0.9f, 0.3f, 0.3f, 1.0f};
const Vec4 c_itemB{0.3f, 0.8f, 0.4f, 1.0f};
const Vec4 c_barBack{0.4f, 0.4f, 0.4f, 1.0f};
const Vec4 c_barFill{0.1f, 0.8f, 0.2f, 1.0f};
const Vec4 c_orange{1.0f, 0.55f, 0.1f, 1.0f};

bool Near(const Vec4& a, const Vec4& b, float tolerance = 0.04f)
{
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec4(tolerance)));
}

std::unique_ptr<Gl::Texture> Upload(const Image& image)
{
    Gl::TextureParams params;
    params.Linear = false;
    params.Mipmaps = false;
    params.WrapMode = Gl::TextureParams::Wrap::Clamp;
    return std::make_unique<Gl::Texture>(image.Width, image.Height, image.Pixels.data(), params);
}

Image ReadBack()
{
    Image image = Image::Filled(c_width, c_height, Vec4(0.0f));
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(c_width * c_height * 4));
    glReadPixels(0, 0, c_width, c_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < c_height; ++y) // GL's rows run bottom-up
        std::copy_n(rows.data() + static_cast<std::size_t>((c_height - 1 - y) * c_width * 4), c_width * 4,
                    image.Pixels.data() + static_cast<std::size_t>(y * c_width * 4));
    return image;
}

class UiScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL unloads EGL when video stops, and with it Mesa's driver, whose
        // own leaks then show under LeakSanitizer from an unknown module that
        // no suppression can name. Holding EGL loaded keeps them nameable.
        static void* const keepEgl = SDL_LoadObject("libEGL.so.1");
        (void)keepEgl;
        _platform = std::make_unique<Platform::Platform>(true);
        Platform::WindowSettings settings;
        settings.Width = c_width;
        settings.Height = c_height;
        settings.Hidden = true;
        settings.VSync = false;
        _window = std::make_unique<Platform::Window>(settings);
    }
    void TearDown() override
    {
        _window.reset();
        _platform.reset();
    }

private:
    std::unique_ptr<Platform::Platform> _platform;
    std::unique_ptr<Platform::Window> _window;
};

} // namespace

TEST_F(UiScreenTest, DrawsAPauseScreenInThreeDrawCalls)
{
    // A panel with an 8-pixel border, and a round icon for the radial timer.
    Image panel = Image::Filled(32, 32, c_border);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            panel.Set(x, y, Vec4(1.0f));
    Image disc = Image::Filled(32, 32, Vec4(0.0f));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) < 16.0f * 16.0f)
                disc.Set(x, y, c_orange);
    const auto panelTexture = Upload(panel);
    const auto discTexture = Upload(disc);

    UiLayer layer;
    Font& font = layer.TextFont();
    TextStyle title;
    title.Size = 28;
    title.Align = TextAlign::Center;
    title.OutlineWidth = 2;
    TextLayout header;
    LayOutText(font, "Пауза", {10, 12, 300, 40}, title, header);
    TextStyle small;
    small.Size = 12;
    small.Colour = {0, 0, 0, 1};
    std::vector<TextLayout> items(6);
    for (std::size_t i = 0; i < items.size(); ++i)
        LayOutText(font, "Item " + std::to_string(i) + " — it’s…", {30, 50.0f + 30.0f * static_cast<float>(i), 120, 30},
                   small, items[i]);
    TextLayout cjk;
    LayOutText(font, "设置 한국어", {180, 60, 120, 20}, small, cjk);

    int drawCalls = 0;
    for (int frame = 0; frame < 2; ++frame) { // the second frame reuses everything
        glClearColor(c_sky.r, c_sky.g, c_sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        UiBatcher& batch = layer.BeginFrame();
        const UiTexture& atlas = layer.TextTexture();
        const UiRect solidUv = GlyphAtlasTexture::SolidUv(font.Atlas());
        batch.SetCanvas(1);
        batch.DrawNineSlice({10, 10, 300, 160}, UiRenderer::Handle(*panelTexture), {0, 0, 1, 1}, {8, 8, 8, 8},
                            Vec4(1.0f));
        batch.SetCanvas(2); // the popup's contents above its panel
        batch.DrawText(header, atlas);
        batch.PushClip({20, 60, 140, 85}); // a scroll list scrolled by 10 pixels
        for (std::size_t i = 0; i < items.size(); ++i) {
            batch.DrawRect({20, 50.0f + 30.0f * static_cast<float>(i), 140, 28}, i % 2 ? c_itemB : c_itemA);
            batch.DrawText(items[i], atlas);
        }
        batch.PopClip();
        batch.DrawText(cjk, atlas);
        batch.DrawRect({180, 100, 120, 12}, c_barBack);
        batch.DrawFilled({180, 100, 120, 12}, atlas, solidUv,
                         {UiFillMethod::Horizontal, UiFillOrigin::Left, 0.5f, true}, c_barFill);
        batch.DrawFilled({220, 122, 40, 40}, UiRenderer::Handle(*discTexture), {0, 0, 1, 1},
                         {UiFillMethod::Radial360, UiFillOrigin::Top, 0.75f, true}, Vec4(1.0f));
        drawCalls = layer.EndFrame(c_width, c_height);
    }
    glFinish();
    ASSERT_TRUE(Gl::CheckError("UiScreenTest"));
    EXPECT_EQ(drawCalls, 3); // panel, everything from the atlas, the timer icon
    EXPECT_EQ(layer.Batch().DrawCalls().size(), 3u);

    const Image image = ReadBack();
    const std::filesystem::path folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "render";
    std::filesystem::create_directories(folder);
    image.SavePng((folder / "ui-pause-screen.png").string());

    EXPECT_TRUE(Near(image.At(3, 3), c_sky));
    EXPECT_TRUE(Near(image.At(13, 90), c_border)) << "nine-slice border";
    EXPECT_TRUE(Near(image.At(160, 150), Vec4(1.0f))) << "nine-slice centre";
    // The title: white fill and black outline inside its bounds.
    bool white = false, black = false;
    for (int y = static_cast<int>(header.Bounds.Y); y < static_cast<int>(header.Bounds.Bottom()); ++y)
        for (int x = static_cast<int>(header.Bounds.X); x < static_cast<int>(header.Bounds.Right()); ++x) {
            white = white || Near(image.At(x, y), Vec4(1.0f), 0.02f);
            black = black || Near(image.At(x, y), Vec4(0, 0, 0, 1), 0.02f);
        }
    EXPECT_TRUE(white && black) << "outlined title";
    // The list: the first item is cut at the clip's top, the fourth at its bottom.
    EXPECT_TRUE(Near(image.At(25, 62), c_itemA));
    EXPECT_TRUE(Near(image.At(25, 143), c_itemB));
    EXPECT_TRUE(Near(image.At(25, 146), Vec4(1.0f))) << "nothing of the list below its clip";
    EXPECT_TRUE(Near(image.At(25, 58), Vec4(1.0f))) << "nothing of the list above its clip";
    int dark = 0;
    for (int y = 80; y < 108; ++y)
        for (int x = 30; x < 150; ++x)
            dark += image.At(x, y).r < 0.2f ? 1 : 0;
    EXPECT_GT(dark, 20) << "item labels";
    int cjkInk = 0;
    for (int y = 60; y < 80; ++y)
        for (int x = 180; x < 300; ++x)
            cjkInk += image.At(x, y).r < 0.2f ? 1 : 0;
    EXPECT_GT(cjkInk, 20) << "CJK label through the fallback face";
    // The bar is half full; the timer shows three quarters, starting at the top.
    EXPECT_TRUE(Near(image.At(200, 106), c_barFill));
    EXPECT_TRUE(Near(image.At(280, 106), c_barBack));
    EXPECT_TRUE(Near(image.At(250, 150), c_orange));
    EXPECT_TRUE(Near(image.At(250, 130), c_orange));
    EXPECT_TRUE(Near(image.At(230, 130), Vec4(1.0f))) << "the last quarter of the timer is empty";
}
