// Quality presets, the default a device gets, and the stored choice with its
// repairs: plain values, no GL.
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderQuality.h"

#include "engine/core/StoredSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Render {
namespace {

// Checks the preset choice as a table of cores against screen size. With 6 cores the result is
// High at 1280x720 but Medium at 3840x2160, which has nine times the pixels; with 15 cores it is
// High on both. A core count of 0 has to give Low, as 1 and 2 do, even on a 1280x720 screen.
TEST(RenderQualityTest, TheDefaultFollowsCoresAndScreen)
{
    struct Case {
        int Cores;
        int Width;
        int Height;
        QualityLevel Expected;
    };
    const Case cases[] = {
        {1, 1280, 720, QualityLevel::Low},   {2, 1280, 720, QualityLevel::Low},
        {2, 640, 360, QualityLevel::Low},    {4, 1280, 720, QualityLevel::Medium},
        {6, 1280, 720, QualityLevel::High},  {6, 3840, 2160, QualityLevel::Medium},
        {15, 1280, 720, QualityLevel::High}, {15, 3840, 2160, QualityLevel::High},
        {0, 1280, 720, QualityLevel::Low},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultQuality(c.Cores, c.Width, c.Height), c.Expected)
            << c.Cores << " cores, " << c.Width << "x" << c.Height;
}

// The order between presets is checked with "less or equal", so two neighbouring presets may share
// a value and still pass.
TEST(RenderQualityTest, LowerPresetsNeverSpendMore)
{
    const RenderQuality low = RenderQuality::For(QualityLevel::Low);
    const RenderQuality medium = RenderQuality::For(QualityLevel::Medium);
    const RenderQuality high = RenderQuality::For(QualityLevel::High);
    EXPECT_LE(low.ShadowMapSize, medium.ShadowMapSize);
    EXPECT_LE(medium.ShadowMapSize, high.ShadowMapSize);
    EXPECT_LE(low.ParticleFraction, medium.ParticleFraction);
    EXPECT_LE(medium.ParticleFraction, high.ParticleFraction);
    EXPECT_LE(low.ShadowDistanceScale, high.ShadowDistanceScale);
    // Only low and medium are compared here, because high uses 0 to mean "no limit". Read as a
    // plain number, 0 would rank below a real distance.
    EXPECT_LE(low.SmallPropDistance, medium.SmallPropDistance);
    EXPECT_EQ(high.SmallPropDistance, 0.0f) << "high draws small props as far as the fog lets them be seen";
    EXPECT_TRUE(high.PerPixelLighting);
    for (const RenderQuality& q : {low, medium, high}) {
        // 0.5 to 1.0 is the same range RenderSystem::SetRenderScale clamps to, so a preset outside
        // it would not run at the scale it states.
        EXPECT_GE(q.RenderScale, 0.5f);
        EXPECT_LE(q.RenderScale, 1.0f);
        EXPECT_GT(q.ShadowDistanceScale, 0.0f) << "every preset keeps the shadows near the rider";
    }
}

TEST(RenderQualityTest, NamesAndPassListsRead)
{
    // The stored choice is text, so each level's name has to parse back to that same level.
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
        EXPECT_EQ(ParseQuality(QualityName(level)), level);
    EXPECT_FALSE(ParseQuality("ultra"));
    // Names match by exact case: "low" is what the settings store holds, and "Low" is refused.
    EXPECT_FALSE(ParseQuality("Low"));
    EXPECT_FALSE(ParseQuality(""));

    // Passes are bit flags joined with |. Naming all five must equal Passes::All, so a flag added
    // to All without a name in this list makes the next check fail.
    EXPECT_EQ(ParsePasses("shadows,sky"), Passes::Shadows | Passes::Sky);
    EXPECT_EQ(ParsePasses("shadows,opaque,sky,transparent,ui"), Passes::All);
    std::string error;
    // The valid "sky" before it does not rescue the list: one unknown name refuses the whole of
    // it, and the error receives just that name.
    EXPECT_FALSE(ParsePasses("sky,fog", &error));
    EXPECT_EQ(error, "fog");
    EXPECT_FALSE(ParsePasses("sky,", &error)) << "an empty name is not a pass";
}

// GoogleTest builds a new fixture for each test, so keys stored by one test are gone in the next.
// The check that a default leaves no key behind depends on this.
class QualitySettingsTest : public ::testing::Test {
protected:
    // A store with no file: values live in memory, as they do until Save.
    Core::StoredSettings _store{""};
};

TEST_F(QualitySettingsTest, WithoutAStoredChoiceEachStartTakesTheDevicesDefault)
{
    const QualityChoice choice = LoadQualityChoice(_store, QualityChoice::DefaultFor(QualityLevel::High));
    EXPECT_EQ(choice.Level, QualityLevel::High);
    EXPECT_FLOAT_EQ(choice.RenderScale, RenderQuality::For(QualityLevel::High).RenderScale);
    EXPECT_FALSE(choice.DynamicScale);
    EXPECT_FALSE(_store.HasKey(c_qualityKey)) << "a default is not the player's choice";
    // The same profile on two cores (a smaller phone, a pinned run) gets the two-core default.
    EXPECT_EQ(LoadQualityChoice(_store, QualityChoice::DefaultFor(QualityLevel::Low)).Level, QualityLevel::Low);
}

TEST_F(QualitySettingsTest, AStoredChoiceRoundTrips)
{
    // Medium and a dynamic scale of true both differ from the High defaults passed to the load
    // below, so a load that ignored the store would fail.
    QualityChoice stored;
    stored.Level = QualityLevel::Medium;
    stored.RenderScale = 0.75f;
    stored.DynamicScale = true;
    StoreQualityChoice(_store, stored);
    const QualityChoice read = LoadQualityChoice(_store, QualityChoice::DefaultFor(QualityLevel::High));
    EXPECT_EQ(read.Level, QualityLevel::Medium);
    EXPECT_FLOAT_EQ(read.RenderScale, 0.75f);
    EXPECT_TRUE(read.DynamicScale);
}

TEST_F(QualitySettingsTest, UnreadableValuesFallBackOneByOneAndAreRepaired)
{
    struct Case {
        const char* Key;
        const char* Value;
    };
    // "nan" needs its own row: it can parse as a float, yet every ordered comparison with it is
    // false, so a test for "below the minimum or above the maximum" would let it through.
    const Case cases[] = {
        {c_qualityKey, "ultra"},    {c_qualityKey, ""},        {c_renderScaleKey, "0.2"},  {c_renderScaleKey, "1.5"},
        {c_renderScaleKey, "fast"}, {c_renderScaleKey, "nan"}, {c_dynamicScaleKey, "yes"}, {c_dynamicScaleKey, "1"},
    };
    const QualityChoice fallback = QualityChoice::DefaultFor(QualityLevel::Medium);
    for (const Case& c : cases) {
        Core::StoredSettings store("");
        store.SetString(c_qualityKey, "low");
        store.SetString(c_renderScaleKey, "0.8");
        store.SetString(c_dynamicScaleKey, "true");
        // Replaces one of the three good values, so each case has a single bad key. For a render
        // scale of "1.5", the level must still read Low and the dynamic scale true, while the
        // scale comes from the fallback.
        store.SetString(c.Key, c.Value);
        const QualityChoice read = LoadQualityChoice(store, fallback);
        // As a std::string the key is compared by its text; two const char* values would be
        // compared by address.
        const std::string key = c.Key;
        EXPECT_EQ(read.Level, key == c_qualityKey ? fallback.Level : QualityLevel::Low) << c.Key << "=" << c.Value;
        EXPECT_FLOAT_EQ(read.RenderScale, key == c_renderScaleKey ? fallback.RenderScale : 0.8f)
            << c.Key << "=" << c.Value;
        EXPECT_EQ(read.DynamicScale, key == c_dynamicScaleKey ? fallback.DynamicScale : true)
            << c.Key << "=" << c.Value;
        // Dropped, so the settings screen reads what the game uses.
        EXPECT_FALSE(store.HasKey(c.Key)) << c.Key;
    }
}

} // namespace
} // namespace Engine::Render
