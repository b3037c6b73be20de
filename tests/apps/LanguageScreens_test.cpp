// The career screen (levels, the selected level's description and tasks), the
// result screen and a course's ride controls in Japanese, Chinese and Korean, drawn by the game itself
// under SDL's offscreen driver (glacemut --language XX --screenshot): the run
// takes that language's table, and every character of every label it lays
// out resolves in the UI face or the CJK fallback. The font reports each code
// point that no face has ("no face has U+...; it shows as a box") the first
// time a label asks for it, so a run without such a line drew no box. The
// English run of the same screen is the reference the translated ones must
// differ from where their labels are. The PNGs are left in
// build/<preset>/test-output/apps/languages/ for a look.
#include "tests/support/RunProcess.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int c_width = 1280;
constexpr int c_height = 720;

struct Shot {
    Testing::ProcessResult Run;
    std::vector<unsigned char> Pixels;
    fs::path Png;
};

// `tag` keeps the files of runs that CTest starts side by side apart.
Shot TakeShot(const std::string& scene, const std::string& language, const std::string& tag)
{
    const fs::path folder = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "languages";
    const std::string name = scene + "_" + language + tag;
    const fs::path data = folder / ("data_" + name);
    fs::remove_all(data);
    Shot shot;
    shot.Png = folder / (name + ".png");
    fs::remove(shot.Png);
    shot.Run = Testing::RunProcess({GLACEMUT_EXE, "--scene", scene, "--language", language, "--frames", "6", "--size",
                                    std::to_string(c_width) + "x" + std::to_string(c_height), "--screenshot",
                                    shot.Png.string(), "--data-dir", data.string()},
                                   folder / ("run_" + name), std::chrono::seconds(120), {"SDL_VIDEODRIVER=offscreen"});
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(
        stbi_load(shot.Png.c_str(), &width, &height, &channels, 4), &stbi_image_free);
    if (pixels && width == c_width && height == c_height)
        shot.Pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width * height * 4));
    return shot;
}

// Pixels whose colour differs clearly between two shots.
int DifferingPixels(const Shot& a, const Shot& b)
{
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.Pixels.size(); i += 4) {
        int difference = 0;
        for (std::size_t c = 0; c < 3; ++c)
            difference += std::abs(static_cast<int>(a.Pixels[i + c]) - static_cast<int>(b.Pixels[i + c]));
        count += difference > 96 ? 1 : 0;
    }
    return count;
}

struct ScreenCase {
    const char* Scene;
    const char* Language;
};

class LanguageScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LanguageScreenTest, EveryLabelFindsItsGlyphsInTheUiFaceOrTheCjkFallback)
{
    const std::string scene = GetParam().Scene;
    const std::string language = GetParam().Language;
    // Each case draws its own English reference: CTest runs the cases side by side.
    const Shot english = TakeShot(scene, "EN", "_for_" + language);
    ASSERT_EQ(english.Run.Exit, 0) << english.Run.Err;
    ASSERT_FALSE(english.Pixels.empty()) << english.Png << " is not a " << c_width << "x" << c_height << " PNG";

    const Shot shot = TakeShot(scene, language, "");
    ASSERT_FALSE(shot.Run.TimedOut);
    ASSERT_EQ(shot.Run.Exit, 0) << shot.Run.Err;
    ASSERT_FALSE(shot.Pixels.empty()) << shot.Png << " is not a " << c_width << "x" << c_height << " PNG";
    const std::string log = shot.Run.Out + shot.Run.Err;
    EXPECT_NE(log.find("(LocalizationManager) Language set to: " + language), std::string::npos) << log;
    EXPECT_EQ(log.find("Localization error"), std::string::npos) << log;
    EXPECT_EQ(log.find("(Font) no face has"), std::string::npos)
        << "a label of " << scene << " in " << language << " shows boxes:\n"
        << log;
    // Translated labels change a good share of the screen's text pixels.
    EXPECT_GT(DifferingPixels(shot, english), 2000) << shot.Png << " looks like the English screen";
}

INSTANTIATE_TEST_SUITE_P(Cjk, LanguageScreenTest,
                         ::testing::Values(ScreenCase{"Career", "JP"}, ScreenCase{"Career", "ZH"},
                                           ScreenCase{"Career", "KO"}, ScreenCase{"LevelResult", "JP"},
                                           ScreenCase{"LevelResult", "ZH"}, ScreenCase{"LevelResult", "KO"},
                                           ScreenCase{"Level_1", "JP"}, ScreenCase{"Level_1", "ZH"},
                                           ScreenCase{"Level_1", "KO"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.Scene) + "_" + info.param.Language;
                         });

} // namespace
