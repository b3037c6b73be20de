#pragma once
// The frame benchmark of `glacemut --bench-frames N`: per-frame timings and
// the report it prints.
//
// CPU time is the main thread's part of a frame (updates, culling, batching
// and issuing GL commands: World::Frame), as time passing, so it includes any
// wait for the GPU inside it; the thread's own CPU time is reported beside
// it, without those waits. Wall time also waits until the GPU (Mesa's
// software rasteriser here) has finished the frame and it is shown.
// The last line is the machine-readable summary:
//   frame_ms_median=<x> frame_ms_p99=<y> cpu_ms_median=<z> draw_calls=<n>
#include <string>
#include <vector>

namespace Game::App {

struct FrameSample {
    double WallMs = 0;
    double CpuMs = 0;
    double ThreadCpuMs = 0; ///< the main thread's own CPU time over CpuMs's span
    int DrawCalls = 0;
    std::size_t Triangles = 0;
    std::size_t SceneMeshes = 0;
    std::size_t SceneTriangles = 0;
};

/// The report lines for the measured frames (empty input gives zeros).
std::string FrameBenchReport(const std::vector<FrameSample>& samples, int width, int height);

} // namespace Game::App
