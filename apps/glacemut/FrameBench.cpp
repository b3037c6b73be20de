/*
 * Turns benchmark samples into a text report, keeping nothing between calls. The samples are split
 * into one list per measure and each list is ranked on its own, so the median wall and cpu times
 * may come from different frames.
 */
#include "apps/glacemut/FrameBench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game::App {
namespace {

// Nearest-rank percentile: an actual measured frame, never an interpolation.
double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // With 10 values, 0.5 gives rank 5 (index 4) and 0.99 gives rank 10, the maximum. The clamp
    // keeps a fraction of 0 from wrapping the index below zero.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::string Format(const char* format, double a, double b = 0, double c = 0)
{
    // Longer text is cut to 159 characters. The arguments are passed as doubles, so a format may
    // hold only floating-point conversions; unused trailing ones are ignored.
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

} // namespace

std::string FrameBenchReport(const std::vector<FrameSample>& samples, int width, int height)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> threadCpu;
    std::vector<double> draws;
    std::vector<double> triangles;
    for (const FrameSample& s : samples) {
        wall.push_back(s.WallMs);
        cpu.push_back(s.CpuMs);
        threadCpu.push_back(s.ThreadCpuMs);
        draws.push_back(s.DrawCalls);
        triangles.push_back(static_cast<double>(s.Triangles));
    }
    const double drawCalls = Percentile(draws, 0.5);
    std::string report;
    report += Format("frames=%.0f size=%.0fx%.0f\n", static_cast<double>(samples.size()), width, height);
    // back() needs at least one sample; the scene's size is taken from the last frame.
    if (!samples.empty())
        report += Format("scene: %.0f meshes, %.0f triangles\n", static_cast<double>(samples.back().SceneMeshes),
                         static_cast<double>(samples.back().SceneTriangles));
    report += Format("wall ms: median %.2f  p99 %.2f  max %.2f\n", Percentile(wall, 0.5), Percentile(wall, 0.99),
                     Percentile(wall, 1.0));
    report += Format("cpu ms:  median %.2f  p99 %.2f  max %.2f\n", Percentile(cpu, 0.5), Percentile(cpu, 0.99),
                     Percentile(cpu, 1.0));
    report += Format("main thread's own cpu ms (without waits): median %.2f  p99 %.2f  max %.2f\n",
                     Percentile(threadCpu, 0.5), Percentile(threadCpu, 0.99), Percentile(threadCpu, 1.0));
    report += Format("draw calls per frame: %.0f  triangles drawn: %.0f\n", drawCalls, Percentile(triangles, 0.5));
    // The summary line takes two calls because Format carries three values; only the second ends
    // it.
    report += Format("frame_ms_median=%.2f frame_ms_p99=%.2f cpu_ms_median=%.2f", Percentile(wall, 0.5),
                     Percentile(wall, 0.99), Percentile(cpu, 0.5));
    report += Format(" draw_calls=%.0f\n", drawCalls);
    return report;
}

} // namespace Game::App
