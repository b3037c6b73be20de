// The dynamic render scale against injected frame times: a simulated frame
// costs a fixed part plus a part that goes with the pixels (scale squared),
// and the load jumps. What matters to a player: within a second of the jump
// the scale stops moving and frames fit the budget again, and a light scene
// goes back to full resolution.
#include "engine/render/DynamicResolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Engine::Render {
namespace {

constexpr double c_budget = 1000.0 / 60.0;

struct Load {
    double FixedMs; ///< update, submission: does not shrink with the scale
    double PixelMs; ///< at scale 1
    double At(float scale) const { return FixedMs + PixelMs * scale * scale; }
};

struct Trace {
    std::vector<double> TimeMs; ///< when each frame ended
    std::vector<float> Scale;   ///< the scale it was drawn at
    std::vector<double> FrameMs;
};

// Runs `seconds` of frames per load in turn; each frame's time comes from the scale it was drawn at.
Trace Simulate(DynamicResolution& controller, const std::vector<Load>& loads, double seconds)
{
    Trace trace;
    double now = 0.0;
    for (const Load& load : loads) {
        const double end = now + seconds * 1000.0;
        while (now < end) {
            const float scale = controller.Scale();
            const double ms = load.At(scale);
            now += ms;
            trace.TimeMs.push_back(now);
            trace.Scale.push_back(scale);
            trace.FrameMs.push_back(ms);
            controller.FrameTimed(ms);
        }
    }
    return trace;
}

// From `fromMs` to `toMs`: the scale no longer changes and every frame is within the budget.
void ExpectSettled(const Trace& trace, double fromMs, double toMs, const std::string& what)
{
    bool first = true;
    float settled = 0.0f;
    for (std::size_t i = 0; i < trace.TimeMs.size(); ++i) {
        if (trace.TimeMs[i] < fromMs || trace.TimeMs[i] > toMs)
            continue;
        if (first) {
            settled = trace.Scale[i];
            first = false;
        }
        EXPECT_FLOAT_EQ(trace.Scale[i], settled) << what << ": still moving at " << trace.TimeMs[i] << " ms";
        EXPECT_LE(trace.FrameMs[i], c_budget) << what << ": over budget at " << trace.TimeMs[i] << " ms";
    }
    EXPECT_FALSE(first) << what << ": no frames in the window";
}

TEST(DynamicResolutionTest, SettlesWithinASecondAfterTheLoadJumps)
{
    struct Case {
        const char* Name;
        Load Light;
        Load Heavy;
    };
    const Case cases[] = {
        {"pixels double", {2.0, 8.0}, {2.0, 24.0}},
        {"pixels triple with a large fixed part", {5.0, 6.0}, {5.0, 30.0}},
        {"slightly over", {1.0, 10.0}, {1.0, 18.0}},
        {"everything heavier", {4.0, 8.0}, {8.0, 20.0}},
    };
    for (const Case& c : cases) {
        DynamicResolution controller(DynamicResolution::Settings{.BudgetMs = c_budget});
        // 2 s light, 3 s heavy, 3 s light again.
        const Trace trace = Simulate(controller, {c.Light, c.Heavy, c.Light}, 2.0);
        ExpectSettled(trace, 0.0, 2000.0, std::string(c.Name) + ", light at first");
        ExpectSettled(trace, 3000.0, 4000.0, std::string(c.Name) + ", heavy");
        ExpectSettled(trace, 5000.0, 6000.0, std::string(c.Name) + ", light again");
        EXPECT_FLOAT_EQ(trace.Scale.back(), 1.0f) << c.Name << ": did not come back to full resolution";
        // The heavy phase needs a lower scale, and not a needlessly low one.
        double heavyScale = 0.0;
        for (std::size_t i = 0; i < trace.TimeMs.size(); ++i)
            if (trace.TimeMs[i] > 3900.0 && trace.TimeMs[i] < 4000.0)
                heavyScale = trace.Scale[i];
        EXPECT_LT(heavyScale, 1.0) << c.Name;
        EXPECT_GT(c.Heavy.At(static_cast<float>(heavyScale) + 0.1f), c_budget * 0.8)
            << c.Name << ": scale left too low";
    }
}

TEST(DynamicResolutionTest, OneLongFrameDoesNotMoveTheScale)
{
    DynamicResolution controller(DynamicResolution::Settings{.BudgetMs = c_budget});
    for (int i = 0; i < 60; ++i)
        controller.FrameTimed(12.0);
    controller.FrameTimed(40.0); // a shader compiled, a file was read
    for (int i = 0; i < 60; ++i)
        controller.FrameTimed(12.0);
    EXPECT_FLOAT_EQ(controller.Scale(), 1.0f);
}

TEST(DynamicResolutionTest, KeepsWithinItsBoundsAndIgnoresNonsenseTimes)
{
    DynamicResolution::Settings settings;
    settings.BudgetMs = c_budget;
    settings.MinScale = 0.5f;
    DynamicResolution controller(settings);
    for (int i = 0; i < 200; ++i)
        controller.FrameTimed(200.0); // nothing fits
    EXPECT_FLOAT_EQ(controller.Scale(), 0.5f);
    for (double nonsense :
         {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FLOAT_EQ(controller.FrameTimed(nonsense), 0.5f);
    for (int i = 0; i < 400; ++i)
        controller.FrameTimed(1.0); // anything fits
    EXPECT_FLOAT_EQ(controller.Scale(), 1.0f);
    EXPECT_FLOAT_EQ(DynamicResolution(settings, 3.0f).Scale(), 1.0f);
    EXPECT_FLOAT_EQ(DynamicResolution(settings, 0.1f).Scale(), 0.5f);
}

} // namespace
} // namespace Engine::Render
