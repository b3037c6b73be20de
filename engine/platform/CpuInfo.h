#pragma once
// Engine::Platform::CpuInfo — how many cores this process may run on.
//
// Not the number the chip has: a process pinned to two cores (taskset, a
// container's quota, a phone's little cluster) must plan for two, which is
// what the quality presets are chosen from. Any thread.
namespace Engine::Platform {

/// Cores this process may be scheduled on (at least 1).
int UsableCoreCount();

} // namespace Engine::Platform
