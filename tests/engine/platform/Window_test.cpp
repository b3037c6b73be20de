/*
 * Opens windows through SDL's offscreen driver and checks the GL context, the sizes and a cleared
 * pixel. The suite selects the driver in the environment, then each window test builds a Platform
 * followed by a Window, so the window is destroyed first. The last test only searches a message
 * text and opens nothing.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace Engine::Platform;

namespace {

// The offscreen driver renders through EGL without a display server, so this
// runs the same on a desk and in CI.
class OffscreenWindowTest : public ::testing::Test {
protected:
    // SDL chooses its video driver when video starts, so this must run before a test constructs a
    // Platform.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

} // namespace

TEST_F(OffscreenWindowTest, OpensEs3ContextAndClearsFrame)
{
    Platform platform(true);
    Window window(WindowSettings{
        .Title = "test", .Width = 64, .Height = 48, .Resizable = false, .VSync = false, .Hidden = false});
    EXPECT_NE(window.GlVersion().find("OpenGL ES 3"), std::string::npos) << window.GlVersion();
    const PixelSize size = window.DrawableSize();
    EXPECT_EQ(size.Width, 64);
    EXPECT_EQ(size.Height, 48);

    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    std::vector<unsigned char> pixel(4);
    // Read before the swap, after which the back buffer's contents are no longer guaranteed. One
    // RGBA pixel of bytes fills the four-element vector exactly.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::vector<unsigned char>{0, 255, 0, 255}));
    window.SwapBuffers();
}

TEST_F(OffscreenWindowTest, SetSizeChangesTheDrawable)
{
    Platform platform(true);
    Window window(WindowSettings{.Width = 64, .Height = 48});
    window.SetSize(100, 80);
    EXPECT_EQ(window.Size().Width, 100);
    EXPECT_EQ(window.Size().Height, 80);
}

TEST(NoDisplayMessage, SaysHowToRunWithoutDisplay)
{
    const std::string line = Platform::NoDisplayMessage("x11 not available");
    EXPECT_NE(line.find("no display"), std::string::npos);
    EXPECT_NE(line.find("--headless"), std::string::npos);
    EXPECT_NE(line.find("SDL_VIDEODRIVER=offscreen"), std::string::npos);
    EXPECT_NE(line.find("x11 not available"), std::string::npos);
}
